#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "game/crafting/CraftElement.h"
#include "game/definitions/CraftDef.h"
#include "game/diagnostics/RuntimeDevApi.h"
#include "game/items/NeedItemData.h"
#include "game/rendering/EasySpritesCollection.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/localization/MireLocBase.h"
#include "game/ui/framework/windows/UITemplatesPooler.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/stations/UIAlchemyBoostsWindow.h"
#include "game/ui/windows/stations/UICraftItemCell.h"
#include "game/ui/windows/stations/UICraftItemCellData.h"

namespace hollowmere {

REFLECT(UIBoostElementData, MireWidgetDataBase) {}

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
    const Ref<hollowmere::CraftElement> element = CraftElement;
    OnPress = {Unowned, [onPressed, element](List<Ref<NeedItemData>> needs) {
                   if (onPressed) onPressed(element, std::move(needs));
               }};
    CanCraft = {Unowned, [canCraft, element](List<Ref<NeedItemData>> needs) {
                    return canCraft && canCraft(element, std::move(needs));
                }};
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
    if (RuntimeDevApi::FreeCraftHeld()) return needs;
    for (const Ref<UICraftItemCellData>& cell : CraftItemCellsData) needs.Add(cell->currentItem);
    return needs;
}

// The entry

REFLECT(UIBoostElement, MireWidgetBase) {
    FIELD(resultIcon);
    FIELD(ingredientsContainer);
    FIELD(selectionFrame);
    FIELD(nameLabel);
    FIELD(descriptionLabel);
    FIELD(canNotCraftOverlay);
    FIELD(widgetButton);
}

void UIBoostElement::Init() {
    MireWidget::Init();
    if (!widgetButton) widgetButton = GetComponent<MireButton>();
    const Ref<MireButton> button = widgetButton;
    if (!button) return;
    button->onEnter.Add(this, &UIBoostElement::OnOver);
    button->onExit.Add(this, &UIBoostElement::OnOut);
    button->onClick.Add(this, &UIBoostElement::OnPress);
}

void UIBoostElement::DeInit() {
    MireWidget::DeInit();
    if (const Ref<MireButton> button = widgetButton) {
        button->onEnter.Clear();
        button->onExit.Clear();
        button->onClick.Clear();
    }
}

void UIBoostElement::Redraw() {
    ReleaseIngredients();
    MireWidget::Redraw();
    onPress = data->OnPress;
    onOver = data->OnOver;
    onOut = data->OnOut;
    if (const Ref<Image> icon = resultIcon) {
        const Ref<CraftDef> boost = data->CraftElement ? data->CraftElement->Definition() : nullptr;
        icon->SetSprite(EasySpritesCollection::Instance()->GetSprite(boost ? boost->GetCraftResultIcon() : ""));
    }
    const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance();
    for (const Ref<UICraftItemCellData>& cellData : data->CraftItemCellsData) {
        const Ref<UICraftItemCell> cell =
            pooler ? pooler->GetElementFromPool<UICraftItemCell>(Ref<Transform>(ingredientsContainer)) : nullptr;
        if (!cell) break;
        cell->Draw(cellData, {}, false);
        if (const Ref<GamepadNavigationItem> item = cell->GetGamepadNavigationItem()) item->group = 1;
        if (const Ref<UIItemCell> itemCell = cell->ItemCell()) {
            itemCell->OnItemCellPress.Clear();
            itemCell->OnItemCellPress.Add(this, &UIBoostElement::OnIngredientCellPressed);
        }
        displayedIngredients.Add(cell);
    }
    if (const Ref<TextLabel> label = nameLabel) label->SetText(MireLocBase::L(data->Name));
    if (const Ref<TextLabel> label = descriptionLabel) {
        label->SetText(data->Description);
        label->GetSceneObject()->SetActive(!data->Description.empty());
    }
    if (const Ref<SceneObject> overlay = canNotCraftOverlay) overlay->SetActive(!CanCraftNow());
    Fold();
}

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
    overlay->SetActive(!RuntimeDevApi::FreeCraftHeld() && !CanCraftNow());
}

void UIBoostElement::Fold() {
    for (const Ref<UICraftItemCell>& cell : displayedIngredients) {
        if (const Ref<GamepadNavigationItem> item = cell->GetGamepadNavigationItem()) item->SetActive(false);
    }
}

void UIBoostElement::Unfold() {
    for (const Ref<UICraftItemCell>& cell : displayedIngredients) {
        if (const Ref<GamepadNavigationItem> item = cell->GetGamepadNavigationItem()) item->SetActive(true);
    }
}

void UIBoostElement::OnOver() {
    if (const Ref<SceneObject> frame = selectionFrame) frame->SetActive(true);
    if (onOver) onOver();
}

void UIBoostElement::OnOut() {
    if (const Ref<SceneObject> frame = selectionFrame) frame->SetActive(false);
    if (onOut) onOut();
}

void UIBoostElement::OnIngredientCellPressed(Ref<UIItemCell>) { OnPress(); }

// A boost that cannot be paid takes no press.
void UIBoostElement::OnPress() {
    if (!CanCraftNow() || !onPress) return;
    onPress(data->GetCurrentNeedItems());
}

void UIBoostElement::Hide() {
    ReleaseIngredients();
    if (const Ref<SceneObject> frame = selectionFrame) frame->SetActive(false);
    MireWidget::Hide();
}

void UIBoostElement::ReleaseIngredients() {
    const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance();
    for (const Ref<UICraftItemCell>& cell : displayedIngredients) {
        if (!cell) continue;
        cell->Flush();
        if (const Ref<GamepadNavigationItem> item = cell->GetGamepadNavigationItem()) item->group = 1;
        if (pooler) pooler->ReleaseElementToPool(cell);
    }
    displayedIngredients.Clear();
}

}  // namespace hollowmere
