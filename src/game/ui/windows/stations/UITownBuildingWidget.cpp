/*
 * Turns a building definition and a stock into a list entry with an icon, texts and cost cells.
 * The data record builds one cell record for each needed item and binds the building to the press
 * callback. The widget copies the callbacks and draws from the record. On a press it collects the
 * items currently chosen in the cells and passes them on, and the bound callback adds which
 * building was meant.
 */
#include "game/ui/windows/stations/UITownBuildingWidget.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/TownBuildingDef.h"
#include "game/items/NeedItemData.h"
#include "game/localization/MireLocBase.h"
#include "game/rendering/EasySpritesCollection.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/windows/UITemplatesPooler.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/stations/UICraftItemCell.h"
#include "game/ui/windows/stations/UICraftItemCellData.h"

namespace hollowmere {

REFLECT(UITownBuildingWidgetData, MireWidgetDataBase) {}

void UITownBuildingWidgetData::Construct(Ref<hollowmere::TownBuildingDef> townBuildingDef,
                                         Ref<hollowmere::MultiInventory> multiInventory, BuildPressed onPress,
                                         Callback<> onOver, Callback<> onOut,
                                         Ref<hollowmere::WorldZoneData> worldZoneData) {
    TownBuildingDef = std::move(townBuildingDef);
    MultiInventory = std::move(multiInventory);
    WorldZoneData = std::move(worldZoneData);
    OnOver = std::move(onOver);
    OnOut = std::move(onOut);
    // With no callback given, OnPress stays empty and a press on the widget does nothing.
    if (onPress) {
        // The lambda keeps the building itself and not this record, because the record owns the
        // callback and would otherwise hold a reference to itself.
        const Ref<hollowmere::TownBuildingDef> building = TownBuildingDef;
        OnPress = {Unowned,
                   [onPress, building](List<Ref<NeedItemData>> needs) { onPress(building, std::move(needs)); }};
    }
    Name = TownBuildingDef ? MireLocBase::L(TownBuildingDef->id) : std::string();
    // The cells are made from TownBuildingDef and MultiInventory, so both must be set before this
    // call.
    FillCraftItemCellsData();
}

void UITownBuildingWidgetData::FillCraftItemCellsData() {
    // Cleared first, so that a second call replaces the cells instead of doubling them. Without a
    // definition the list stays empty.
    CraftItemCellsData.Clear();
    if (!TownBuildingDef) return;
    for (const Ref<NeedItemData>& need : TownBuildingDef->needItems)
        CraftItemCellsData.Add(
            New<UICraftItemCellData>(need, MultiInventory, Callback<>(), 0.f, std::string(), nullptr));
}

List<Ref<NeedItemData>> UITownBuildingWidgetData::GetCurrentNeedItems() const {
    List<Ref<NeedItemData>> needs;
    // Read at the moment of the call, so an item switched in a cell after drawing is the one that
    // gets reported.
    for (const Ref<UICraftItemCellData>& cell : CraftItemCellsData) needs.Add(cell->currentItem);
    return needs;
}

// The widget

REFLECT(UITownBuildingWidget, UIBuildEntryWidget) {}

void UITownBuildingWidget::Redraw() {
    MireWidget::Redraw();
    // Copied anew at each draw, because a widget reused for another building must not keep the
    // callbacks of the former one.
    onPress = data->OnPress;
    onOver = data->OnOver;
    onOut = data->OnOut;
    if (const Ref<Image> icon = resultIcon) {
        const std::string& iconId = data->TownBuildingDef ? data->TownBuildingDef->iconId : std::string();
        icon->SetSprite(
            EasySpritesCollection::Instance()->GetSprite(iconId.empty() ? FALLBACK_ICON : iconId, FALLBACK_ICON));
        // The native size is that of the sprite, so it can be applied only after the sprite is
        // set.
        icon->SetNativeSize();
    }
    DrawIngredients(data->CraftItemCellsData);
    DrawTexts();
    Fold();
}

void UITownBuildingWidget::DrawTexts() {
    if (const Ref<TextLabel> label = nameLabel) {
        label->SetText(MireLocBase::L(data->Name));
        if (const Ref<TextStyle> style = canBuildStyle) style->ApplyStyle(label);
    }
    if (const Ref<TextLabel> label = descriptionLabel) {
        label->SetText(data->Description);
        // An empty description switches its label off, and a later draw with text brings it back.
        label->GetSceneObject()->SetActive(!data->Description.empty());
    }
}

void UITownBuildingWidget::OnPress() {
    // The needs come from the record, so a widget that was never drawn ignores the press.
    if (data && onPress) onPress(data->GetCurrentNeedItems());
}

}  // namespace hollowmere
