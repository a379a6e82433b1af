/*
 * Turns a list of needed items into cell records and shows each record in a cell taken from a
 * pool. The Construct overloads choose the counting mode and the source of the needs, and they all
 * end in FillCraftItemCellsData, which builds the records. Redraw first returns the cells of the
 * last draw, then takes one per record and keeps it in items, the list that HideCells uses to give
 * them back.
 */
#include "game/ui/tooltips/widgets/UITooltipNeedsItemWidget.h"

#include "engine/reflect/Reflect.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/ICraftable.h"
#include "game/definitions/CraftDef.h"
#include "game/items/MultiInventory.h"
#include "game/items/NeedItemData.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/windows/UITemplatesPooler.h"
#include "game/ui/tooltips/widgets/UITooltipCraftItemCell.h"
#include "game/ui/windows/stations/UICraftItemCellData.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {

namespace {

constexpr int TOOLTIP_NAVIGATION_GROUP = 1;

}  // namespace

REFLECT(UITooltipNeedsItemWidgetData, MireWidgetDataBase) {
    FIELD(customItems);
    FIELD(wgoData);
    FIELD(CraftItemCellsData);
    FIELD(CraftDefinition);
    FIELD(CraftComponent);
    FIELD(DrawAsNeedItem);
}

void UITooltipNeedsItemWidgetData::Construct(Ref<CraftDef> craft, Ref<hollowmere::CraftComponent> component,
                                             List<Ref<NeedItemData>> customNeeds) {
    DrawAsNeedItem = true;
    CraftDefinition = std::move(craft);
    CraftComponent = std::move(component);
    customItems = std::move(customNeeds);
    // Without a component there is no craftable, and the records are then built with a null stock.
    const Ref<ICraftable> craftable = CraftComponent ? CraftComponent->Craftable() : nullptr;
    // Set before the fill, because wgoData is handed to each record as it is created.
    wgoData = As<WgoData>(craftable);
    FillCraftItemCellsData(craftable ? craftable->GetCraftableMultiInventory(false) : nullptr, false);
}

void UITooltipNeedsItemWidgetData::Construct(List<Ref<NeedItemData>> needs, Ref<MultiInventory> multiInventory,
                                             Ref<WgoData> wgo) {
    // No craft is set in this overload, so on a fresh record an empty list of needs gives no
    // cells.
    DrawAsNeedItem = false;
    customItems = std::move(needs);
    wgoData = std::move(wgo);
    FillCraftItemCellsData(multiInventory, false);
}

void UITooltipNeedsItemWidgetData::Construct(Ref<CraftDef> craft, Ref<MultiInventory> multiInventory,
                                             List<Ref<NeedItemData>> customNeeds) {
    DrawAsNeedItem = true;
    CraftDefinition = std::move(craft);
    customItems = std::move(customNeeds);
    FillCraftItemCellsData(multiInventory, false);
}

void UITooltipNeedsItemWidgetData::FillCraftItemCellsData(const Ref<MultiInventory>& multiInventory, bool drawRunes) {
    // Cleared first, so filling again replaces the old records and does not add to them.
    CraftItemCellsData.Clear();
    const auto addCell = [&](const Ref<NeedItemData>& need, float durability, bool runes) {
        CraftItemCellsData.Add(
            New<UICraftItemCellData>(need, multiInventory, Callback<>{}, durability, runes, wgoData));
    };
    // Custom needs replace those of the craft and are not added to them. With two custom needs and
    // a craft that lists four items there are two cells, and the craft's durability tool is left
    // out too.
    if (!customItems.IsEmpty()) {
        for (const Ref<NeedItemData>& need : customItems) addCell(need, 0, drawRunes);
        return;
    }
    if (!CraftDefinition) return;
    for (const Ref<NeedItemData>& need : CraftDefinition->needItems) addCell(need, 0, drawRunes);
    // The tool is a need of its own, with the durability that one craft takes. A craft with three
    // needItems and such a tool gives four cells, the tool last and without runes.
    if (CraftDefinition->hasDurabilityUseItem && CraftDefinition->durabilityUseItem) {
        addCell(CraftDefinition->durabilityUseItem, CraftDefinition->needItemsDurabilityUse, false);
    }
}

REFLECT(UITooltipNeedsItemWidget, MireWidgetBase) { FIELD(cellsParent); }

void UITooltipNeedsItemWidget::Redraw() {
    MireWidget::Redraw();
    HideCells();
    const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance();
    if (!pooler) return;
    for (const Ref<UICraftItemCellData>& record : data->CraftItemCellsData) {
        const Ref<UITooltipCraftItemCell> cell = pooler->GetElementFromPool<UITooltipCraftItemCell>(cellsParent);
        // Ends the row early. The cells drawn so far are already in items, so HideCells can still
        // release them.
        if (!cell) return;
        // The callback is empty and the tooltip flag is true, so the cell shows no arrows for its
        // variants.
        cell->Draw(record, {}, true, data->DrawAsNeedItem);
        cell->TryInitGamepadNavigationItem();
        if (const Ref<GamepadNavigationItem> navigation = cell->GetGamepadNavigationItem()) {
            navigation->group = TOOLTIP_NAVIGATION_GROUP;
        }
        items.Add(cell);
    }
}

void UITooltipNeedsItemWidget::Hide() {
    // The cells go back to the pool before the widget itself is hidden.
    HideCells();
    MireWidget::Hide();
}

void UITooltipNeedsItemWidget::HideCells() {
    if (const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance()) {
        for (const Ref<UITooltipCraftItemCell>& cell : items) pooler->ReleaseElementToPool(cell);
    }
    // Emptied even without a pooler, so no cell is released twice.
    items.Clear();
}

}  // namespace hollowmere
