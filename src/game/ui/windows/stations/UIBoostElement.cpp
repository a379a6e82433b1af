/*
 * Shows one boost as an entry with icon, name, description and cost cells, and covers it with an
 * overlay while it cannot be crafted. Construct ties the window's callbacks to one craft element
 * and makes a cell record for each needed item. Redraw copies those callbacks into the widget and
 * draws from the records. The affordability check and the press both read the items currently
 * chosen in the cells, so a choice made after drawing counts at once.
 */
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "game/crafting/CraftElement.h"
#include "game/definitions/CraftDef.h"
#include "game/diagnostics/RuntimeDevApi.h"
#include "game/items/NeedItemData.h"
#include "game/localization/MireLocBase.h"
#include "game/rendering/EasySpritesCollection.h"
#include "game/ui/windows/stations/UIAlchemyBoostsWindow.h"
#include "game/ui/windows/stations/UICraftItemCellData.h"

namespace hollowmere {

REFLECT(UIBoostElementData, MireWidgetDataBase) {}

// Several members bear the names of their types, so inside the class a bare CraftElement means the
// member; the parameter types therefore need the hollowmere:: prefix.
void UIBoostElementData::Construct(Ref<hollowmere::CraftElement> craftElement, Ref<hollowmere::MultiInventory> store,
                                   BoostPressedCallback onPressed, BoostCanCraftFunction canCraft, Callback<> onOver,
                                   Callback<> onOut, Ref<hollowmere::WorldZoneData> zone,
                                   Ref<hollowmere::WgoData> station) {
    CraftElement = std::move(craftElement);
    MultiInventory = std::move(store);
    WorldZoneData = std::move(zone);
    WgoData = std::move(station);
    OnOver = std::move(onOver);
    OnOut = std::move(onOut);
    // The two lambdas capture this copy and not the data object, so they hold no reference back to
    // the record that stores them.
    const Ref<hollowmere::CraftElement> element = CraftElement;
    OnPress = {Unowned, [onPressed, element](List<Ref<NeedItemData>> needs) {
                   if (onPressed) onPressed(element, std::move(needs));
               }};
    // A missing check counts as a refusal, whereas a missing press callback just makes the press
    // do nothing.
    CanCraft = {Unowned, [canCraft, element](List<Ref<NeedItemData>> needs) {
                    return canCraft && canCraft(element, std::move(needs));
                }};
    // Reads CraftElement, MultiInventory and WgoData, so it has to follow their assignment.
    FillCraftItemCellsData();
    const Ref<CraftDef> boost = CraftElement ? CraftElement->Definition() : nullptr;
    Name = boost ? boost->id : std::string();
    Description = boost ? boost->GetBoostRunesAsString() : std::string();
}

void UIBoostElementData::FillCraftItemCellsData() {
    CraftItemCellsData.Clear();
    const Ref<CraftDef> boost = CraftElement ? CraftElement->Definition() : nullptr;
    if (!boost) return;
    for (const Ref<NeedItemData>& need : boost->needItems)
        CraftItemCellsData.Add(
            New<UICraftItemCellData>(need, MultiInventory, Callback<>(), 0.f, std::string(), WgoData));
}

List<Ref<NeedItemData>> UIBoostElementData::GetCurrentNeedItems() const {
    List<Ref<NeedItemData>> needs;
    // With free crafting held the cost is an empty list, both for the check and for the press.
    if (RuntimeDevApi::FreeCraftHeld()) return needs;
    for (const Ref<UICraftItemCellData>& cell : CraftItemCellsData) needs.Add(cell->currentItem);
    return needs;
}

// The entry

REFLECT(UIBoostElement, UIBuildEntryWidget) { FIELD(canNotCraftOverlay); }

void UIBoostElement::Redraw() {
    MireWidget::Redraw();
    onPress = data->OnPress;
    onOver = data->OnOver;
    onOut = data->OnOut;
    if (const Ref<Image> icon = resultIcon) {
        const Ref<CraftDef> boost = data->CraftElement ? data->CraftElement->Definition() : nullptr;
        icon->SetSprite(EasySpritesCollection::Instance()->GetSprite(boost ? boost->GetCraftResultIcon() : ""));
    }
    DrawIngredients(data->CraftItemCellsData);
    if (const Ref<TextLabel> label = nameLabel) label->SetText(MireLocBase::L(data->Name));
    if (const Ref<TextLabel> label = descriptionLabel) {
        label->SetText(data->Description);
        label->GetSceneObject()->SetActive(!data->Description.empty());
    }
    if (const Ref<SceneObject> overlay = canNotCraftOverlay) overlay->SetActive(!CanCraftNow());
    // Works on the cells that DrawIngredients has just made, so it must come after it.
    Fold();
}

// Without data or a check the answer is false, which Redraw shows as a raised overlay.
bool UIBoostElement::CanCraftNow() const {
    return data && data->CanCraft && data->CanCraft(data->GetCurrentNeedItems());
}

bool UIBoostElement::IsCanNotCraftShown() const {
    const Ref<SceneObject> overlay = canNotCraftOverlay;
    return overlay && overlay->IsActiveSelf();
}

void UIBoostElement::OnFrame() {
    const Ref<SceneObject> overlay = canNotCraftOverlay;
    if (!data || !overlay) return;
    // Asked again on each frame, so a change in the store or in a cell's choice shows without a
    // Redraw. Held free crafting lowers the overlay without asking the check.
    overlay->SetActive(!RuntimeDevApi::FreeCraftHeld() && !CanCraftNow());
}

// A boost that cannot be paid takes no press.
void UIBoostElement::OnPress() {
    if (!CanCraftNow() || !onPress) return;
    onPress(data->GetCurrentNeedItems());
}

}  // namespace hollowmere
