/*
 * Draws the goods of a deal into a fixed set of cells and prices them, and shows a progress value
 * on a slider. Redraw takes the stacks from the inventory in the widget's record and hands them to
 * the cells in order. UpdatePrices then works from what the cells display, not from the inventory,
 * so it has to run after a redraw to price the current goods.
 */
#include "engine/reflect/Reflect.h"
#include "engine/ui/controls/Slider.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/inventory/UIVendorWindow.h"

namespace hollowmere {

REFLECT(VendorDealInventoryWidget, InventoryWidget) { FIELD(cells); }

REFLECT(VendorProgressWidgetData, MireWidgetDataBase) { FIELD(Progress); }

REFLECT(VendorProgressWidget, MireWidgetBase) { FIELD(progressBar); }

// The basket may hold more stacks than the template has cells: only those that fit are drawn.
void VendorDealInventoryWidget::Redraw() {
    InventoryWidgetCore::Redraw();
    const Ref<InventoryWidgetData> record = Data();
    // Without a record or an inventory no cell is drawn here and onRedraw is not raised below.
    if (!record || !record->inventory) return;
    SubscribeToInventoryEvents();
    const List<Ref<Item>>& entries = record->inventory->Data()->GetInventory();
    // With 2 stacks and 4 cells, cells 0 and 1 are drawn and 2 and 3 are blanked; with 5 stacks
    // the fifth gets no cell.
    const int drawn = std::min(entries.Count(), cells.Count());
    for (int index = 0; index < drawn; ++index) DrawCell(cells[index], entries[index]);
    for (int index = drawn; index < cells.Count(); ++index) DrawUnusedCell(cells[index]);
    if (!doNotTriggerOnRedraw) onRedraw();
}

void VendorDealInventoryWidget::DrawCell(const Ref<UIItemCell>& cell, const Ref<Item>& item) {
    const Ref<InventoryWidgetData> record = Data();
    const bool available = !record->customItemsAvailableCondition || record->customItemsAvailableCondition(item);
    // The cells are reused from one redraw to the next, so the old callbacks go before
    // GiveCellActions adds new ones.
    cell->ClearCallbacks();
    if (item->Count() < 1) {
        cell->DrawEmpty(!available, true);
    } else {
        cell->Draw(item, false, -1, false, 1, !available, 0, true, true, false, record->currentWidgetState);
    }
    GiveCellActions(*cell);
    cell->GetSceneObject()->SetName("UIItemCell (" + item->id + ")");
    cell->GetSceneObject()->SetActive(true);
}

// The cell stays active but gets no actions, so the basket keeps its full set of slots.
void VendorDealInventoryWidget::DrawUnusedCell(const Ref<UIItemCell>& cell) {
    cell->DrawEmpty(true, true);
    cell->ClearCallbacks();
    cell->GetSceneObject()->SetName("UIItemCell (empty)");
    cell->GetSceneObject()->SetActive(true);
}

void VendorDealInventoryWidget::UpdatePrices(ItemPriceDelegate priceDelegate, int countModificator) {
    if (!priceDelegate) return;
    const auto shows = [](const Ref<UIItemCell>& cell) {
        return cell->DisplayingItem() && !cell->DisplayingItem()->IsEmpty();
    };
    // Counts cells, not units: a stack of ten adds one. The totals must be complete before the
    // first price, because the first cell's modifier depends on them.
    OrderedMap<std::string, int> sameIdCount;
    for (const Ref<UIItemCell>& cell : cells) {
        if (shows(cell)) ++sameIdCount.GetOrAdd(cell->DisplayingItem()->id);
    }
    OrderedMap<std::string, int> seen;
    for (const Ref<UIItemCell>& cell : cells) {
        if (!shows(cell)) {
            cell->ClearPriceLabel();
            continue;
        }
        const Ref<Item> item = cell->DisplayingItem();
        int& index = seen.GetOrAdd(item->id);
        const int modifier = GetDealCellPriceCountModificator(countModificator, index, sameIdCount[item->id]);
        cell->UpdatePriceLabel(priceDelegate(item, modifier));
        ++index;
    }
}

// With a base of 1, three cells of one id get 3, 2 and 1, and a lone cell keeps the base. With a
// base below 1 farEnd is 0, so three cells from base 0 get 0, -1 and -2.
int VendorDealInventoryWidget::GetDealCellPriceCountModificator(int baseCountModificator, int indexAmongSameId,
                                                                int sameIdCount) {
    const int farEnd = baseCountModificator >= 1 && sameIdCount >= 2 ? sameIdCount - 1 : 0;
    return baseCountModificator + farEnd - indexAmongSameId;
}

void VendorProgressWidget::Redraw() {
    MireWidget::Redraw();
    if (data && progressBar) progressBar->SetValue(data->Progress);
}

void VendorProgressWidget::TestDraw() {
    const Ref<VendorProgressWidgetData> record = New<VendorProgressWidgetData>();
    record->Progress = 0.5f;
    Draw(record);
}

}  // namespace hollowmere
