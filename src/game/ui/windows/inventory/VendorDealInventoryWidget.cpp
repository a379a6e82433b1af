#include "engine/reflect/Reflect.h"
#include "engine/ui/controls/Slider.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/localization/MireLocBase.h"
#include "game/town/Trading.h"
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
    if (!record || !record->inventory) return;
    SubscribeToInventoryEvents();
    const List<Ref<Item>>& entries = record->inventory->Data()->GetInventory();
    const int drawn = std::min(entries.Count(), cells.Count());
    for (int index = 0; index < drawn; ++index) DrawCell(cells[index], entries[index]);
    for (int index = drawn; index < cells.Count(); ++index) DrawUnusedCell(cells[index]);
    if (!doNotTriggerOnRedraw) onRedraw();
}

void VendorDealInventoryWidget::DrawCell(const Ref<UIItemCell>& cell, const Ref<Item>& item) {
    const Ref<InventoryWidgetData> record = Data();
    const bool available = !record->customItemsAvailableCondition || record->customItemsAvailableCondition(item);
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

void VendorDealInventoryWidget::DrawUnusedCell(const Ref<UIItemCell>& cell) {
    cell->DrawEmpty(true, true);
    cell->ClearCallbacks();
    cell->GetSceneObject()->SetName("UIItemCell (empty)");
    cell->GetSceneObject()->SetActive(true);
}

// A basket cell shows what its whole stack adds to the deal: a player reads the figure under "×8" as the price of the
// eight. The pieces of one id are priced along the stock in basket order, so the cells of an id add up to what the
// deal asks for them.
void VendorDealInventoryWidget::UpdatePrices(ItemPriceDelegate priceDelegate, int countModificator) {
    if (!priceDelegate) return;
    OrderedMap<std::string, int> piecesBefore;
    for (const Ref<UIItemCell>& cell : cells) {
        const Ref<Item> item = cell->DisplayingItem();
        if (!item || item->IsEmpty()) {
            cell->ClearPriceLabel();
            continue;
        }
        int& before = piecesBefore.GetOrAdd(item->id);
        const int stackPrice = GetDealStackPrice(priceDelegate, item, countModificator, before);
        cell->UpdatePriceLabel(ShownStackPrice(stackPrice, item->Count()));
        before += item->Count();
    }
}

// One piece's price reads as everywhere else; a stack's says it is for all of them.
std::string VendorDealInventoryWidget::ShownStackPrice(int stackPrice, int pieces) {
    const std::string money = Trading::FormatMoney(stackPrice, false, "\n");
    return pieces > 1 ? MireLocBase::L("ui_deal_stack_price", money) : money;
}

int VendorDealInventoryWidget::GetDealStackPrice(const ItemPriceDelegate& priceDelegate, const Ref<Item>& item,
                                                 int baseCountModificator, int piecesBefore) {
    const bool buying = baseCountModificator >= 1;
    int total = 0;
    for (int piece = piecesBefore; piece < piecesBefore + item->Count(); ++piece) {
        total += priceDelegate(item, buying ? baseCountModificator + piece : baseCountModificator - piece);
    }
    return total;
}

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
