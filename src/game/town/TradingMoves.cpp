// Moving goods between the pockets, the stock and the two baskets of a deal.

#include "game/audio/MireAudio.h"
#include "game/definitions/ItemDef.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/localization/MireLocBase.h"
#include "game/town/Trading.h"
#include "game/town/VendorSystem.h"
#include "game/town/VendorTierData.h"
#include "game/ui/framework/input/GameKey.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/inventory/UIItemCountWindow.h"
#include "game/ui/windows/inventory/UIVendorWindow.h"

namespace hollowmere {

namespace {

constexpr std::string_view ITEM_PUT_SOUND = "item_put";

// A missing cell, a cell that shows nothing and an empty item give the same null, so the handlers
// below need a single null test before they use the item.
Ref<Item> ShownItem(const Ref<UIItemCell>& cell) {
    const Ref<Item> item = cell ? cell->DisplayingItem() : nullptr;
    return item && !item->IsEmpty() ? item : nullptr;
}

// The total runs over the whole inventory, not over the one stack the player pressed. A missing
// inventory counts as holding nothing.
int UnitsOf(const Ref<Inventory>& inventory, std::string_view itemId) {
    return inventory ? inventory->Data()->GetTotalCountInInventory(itemId) : 0;
}

// The deal total moves by the sum of the unit prices at these modifiers.
int SumOfPrices(int count, bool countUp, const Callback<int(int)>& priceAt) {
    int sum = 0;
    // Each unit gets its own price, because the price follows the vendor's stock. For three units
    // the modifiers are 1, 2, 3 when the vendor's side grows and 0, -1, -2 when it shrinks. That
    // keeps a round trip even: taking three from a stock of 10 is priced at 10, 9 and 8, and
    // putting them back into the remaining 7 is priced at 8, 9 and 10.
    for (int unit = 0; unit < count; ++unit) sum += priceAt(countUp ? unit + 1 : -unit);
    return sum;
}

}  // namespace

// A true result also silences PlayerItemRefusalLocId. Without a traded vendor no stack qualifies.
bool Trading::PlayerItemsAvailableCondition(const Ref<Item>& item) const {
    const Ref<Vendor> vendor = GetTradedVendor();
    return item && !item->IsEmpty() && vendor && vendor->CanBuyItemFromPlayer(item->Definition());
}

bool Trading::VendorItemsAvailableCondition(const Ref<Item>& item) const {
    const Ref<Vendor> vendor = GetTradedVendor();
    if (!item || item->IsEmpty() || !vendor || !vendor->CanSellItemToPlayer(item->Definition())) return false;
    // Seeds leave the stock in packs, so a count of 3 is refused and 4 is enough.
    // VendorItemRefusalLocId relies on this being the last test: once it has ruled out the product
    // reasons, it reports a pack that is too small.
    return !item->IsSeed() || vendor->CurCount(item->id) > SEED_PACK - 1;
}

// The sense is inverted: true means the stack is not to be shown as a ware. A missing vendor or
// tier also gives true, the same as an item outside the current tier's products.
bool Trading::VendorItemsNotShowCondition(const Ref<Item>& item) const {
    const Ref<Vendor> vendor = GetTradedVendor();
    const Ref<VendorTierData> tier = vendor ? vendor->CurrentTierData() : nullptr;
    return !item || item->IsEmpty() || !tier || !tier->HasProduct(item->id);
}

// Gives the units that one press moves, with 0 meaning that nothing may move. Seeds are counted
// over the whole source, so a pack can be made up from several stacks.
int Trading::GetPurchaseMoveCount(const Ref<Item>& item, const Ref<Inventory>& source, bool sourceIsBuyBasket) {
    if (!item || item->IsEmpty()) return 0;
    if (!item->IsSeed()) return 1;
    const int held = UnitsOf(source, item->id);
    if (held > SEED_PACK - 1) return SEED_PACK;
    // With 3 seeds left, the stock yields 0 because it sells no broken pack, while the buy basket
    // yields 3. Without that exception a short remainder could not be pressed back out of the
    // basket.
    return sourceIsBuyBasket ? held : 0;
}

int Trading::GetPurchaseSnapStep(const Ref<Item>& item, const Ref<Inventory>& from, const Ref<Inventory>& to) const {
    const Ref<Inventory> stock = VendorStock();
    // Both directions between stock and buy basket count, as goods must return in the same packs
    // they came in. Moves between the pockets and the sell basket keep a step of 1, so the player
    // may offer seeds singly.
    const bool stockAndBasket = (from == stock && to == buyInventory) || (from == buyInventory && to == stock);
    return item && item->IsSeed() && stockAndBasket ? SEED_PACK : 1;
}

// Every press handler and the count window end up here. The cell only tells which item is meant:
// units are added and removed by id. The count is taken as given, so a caller has to pass no more
// than the source holds.
bool Trading::TryMoveItem(const Ref<UIItemCell>& cell, int count, const Ref<Inventory>& from,
                          const Ref<Inventory>& to) {
    const Ref<Item> item = ShownItem(cell);
    if (!item || !from || !to || count <= 0) return false;
    // Adding comes first because it is the step that can be refused. When the target has no room,
    // the source has not been touched yet and the move simply fails.
    if (!to->AddItemToInventory(New<Item>(item->id, count))) return false;
    // The bag holding the shown stack is looked up before the removal and handed to it; the last
    // argument is true just when no such bag was found.
    const Ref<Item> sourceBag = from->TryFindSourceBagForItem(item);
    from->RemoveItemById(item->id, count, {}, sourceBag, !sourceBag);
    Redraw();
    return true;
}

void Trading::OpenItemCountWindow(const Ref<UIItemCell>& cell, const Ref<Inventory>& from, const Ref<Inventory>& to,
                                  Callback<int(int)> priceCalculateDelegate) {
    const Ref<Item> item = ShownItem(cell);
    if (!item || !from || !to || !to->CanAddItemToInventory(item)) return;
    const int available = UnitsOf(from, item->id);
    // The upper limit is how much of the source's total the target can take, so the slider may go
    // beyond the size of the pressed stack.
    const int fit = to->Data()->CanAddItemCountToInventory(item->Definition(), available, true, {}, false);
    const int snapStep = GetPurchaseSnapStep(item, from, to);
    // With a step of 4 and room for 3 there is no whole pack to choose, so the window stays shut.
    if (snapStep >= 2 && fit < snapStep) return;

    const Ref<UIItemCountWindowData> data = New<UIItemCountWindowData>();
    // The window gets a one-unit item of its own to show, apart from the stack in the cell.
    data->item = New<Item>(item->id, 1);
    data->min = 1;
    data->max = fit;
    // The cell is read again on confirming, inside TryMoveItem, and nothing moves if it has become
    // empty by then. The captured references keep the cell and both inventories alive while the
    // window is open.
    data->onConfirm = {this, [this, cell, from, to](int chosen) { TryMoveItem(cell, chosen, from, to); }};
    data->priceCalculateDel = std::move(priceCalculateDelegate);
    data->isForVendor = true;
    data->snapStep = snapStep;
    data->okBtnData = UIDialogWindowData::ButtonData({}, MireLocBase::L("btn_ok"), {}, true, GameKey::Select);
    data->backBtnData = UIDialogWindowData::ButtonData({}, MireLocBase::L("btn_cancel"), {}, true, GameKey::Back);
    MireAudio::PlayAndForget(ITEM_PUT_SOUND);
    MireUI::GetWindow<UIItemCountWindow>()->Open(data);
}

void Trading::OnPlayerItemPress1(Ref<UIItemCell> cell) {
    const Ref<Item> item = ShownItem(cell);
    if (!item) return;
    // A single unit leaves nothing to choose, so it moves at once.
    if (item->Count() == 1) {
        OnPlayerItemPress2(cell);
        return;
    }
    OpenItemCountWindow(cell, PlayerInventory(), sellInventory,
                        {this, [this, item](int count) {
                             // Selling adds to the vendor's side, so the units are priced at
                             // modifiers 1, 2, 3 and so on.
                             return SumOfPrices(count, true, {this, [this, item](int modifier) {
                                                                  return GetSingleItemCostInPlayerInventory(item,
                                                                                                            modifier);
                                                              }});
                         }});
}

void Trading::OnPlayerItemPress2(Ref<UIItemCell> cell) {
    if (TryMoveItem(cell, 1, PlayerInventory(), sellInventory)) MireAudio::PlayAndForget(ITEM_PUT_SOUND);
}

void Trading::OnVendorItemPress1(Ref<UIItemCell> cell) {
    const Ref<Item> item = ShownItem(cell);
    const int moved = GetPurchaseMoveCount(item, VendorStock(), false);
    // This also catches an empty cell, for which the move count is 0, so the item can be used
    // below without a null test of its own.
    if (moved <= 0) return;
    // A stack of 4 seeds moves whole without asking, while a stack of 9 opens the window with a
    // step of 4.
    if (moved >= item->Count()) {
        OnVendorItemPress2(cell);
        return;
    }
    OpenItemCountWindow(cell, VendorStock(), buyInventory,
                        {this, [this, item](int count) {
                             // The first unit is priced at the present stock and each further one
                             // at a stock lower by one: 0, -1, -2.
                             return SumOfPrices(count, false, {this, [this, item](int modifier) {
                                                                   return GetSingleItemCostInTraderInventory(item,
                                                                                                             modifier);
                                                               }});
                         }});
}

void Trading::OnVendorItemPress2(Ref<UIItemCell> cell) {
    const int moved = GetPurchaseMoveCount(ShownItem(cell), VendorStock(), false);
    if (moved > 0 && TryMoveItem(cell, moved, VendorStock(), buyInventory)) MireAudio::PlayAndForget(ITEM_PUT_SOUND);
}

void Trading::OnBuyInventoryItemPress1(Ref<UIItemCell> cell) {
    const Ref<Item> item = ShownItem(cell);
    // Passing true lets a remainder of fewer than 4 seeds go back.
    const int moved = GetPurchaseMoveCount(item, buyInventory, true);
    if (moved <= 0) return;
    if (moved >= item->Count()) {
        OnBuyInventoryItemPress2(cell);
        return;
    }
    OpenItemCountWindow(cell, buyInventory, VendorStock(),
                        {this, [this, item](int count) {
                             // Units returning to the stock are priced upwards from one above its
                             // present count, which mirrors what taking them cost.
                             return SumOfPrices(count, true, {this, [this, item](int modifier) {
                                                                  return GetSingleItemCostInTraderInventory(item,
                                                                                                            modifier);
                                                              }});
                         }});
}

void Trading::OnBuyInventoryItemPress2(Ref<UIItemCell> cell) {
    const int moved = GetPurchaseMoveCount(ShownItem(cell), buyInventory, true);
    if (moved > 0) TryMoveItem(cell, moved, buyInventory, VendorStock());
}

void Trading::OnSellInventoryItemPress1(Ref<UIItemCell> cell) {
    const Ref<Item> item = ShownItem(cell);
    if (!item) return;
    if (item->Count() == 1) {
        OnSellInventoryItemPress2(cell);
        return;
    }
    OpenItemCountWindow(cell, sellInventory, PlayerInventory(),
                        {this, [this, item](int count) {
                             // Taking goods back shrinks the sell basket, which counts as stock in
                             // this price, so the modifiers run 0, -1, -2.
                             return SumOfPrices(count, false, {this, [this, item](int modifier) {
                                                                   return GetSingleItemCostInPlayerInventory(item,
                                                                                                             modifier);
                                                               }});
                         }});
}

void Trading::OnSellInventoryItemPress2(Ref<UIItemCell> cell) {
    TryMoveItem(cell, 1, sellInventory, PlayerInventory());
}

// Puts the stock in the order of the current tier's product list. It runs when the deal is set up
// and again whenever items are added to the stock.
void Trading::SortVendorInventory() {
    const Ref<Vendor> vendor = GetTradedVendor();
    const Ref<VendorTierData> tier = vendor ? vendor->CurrentTierData() : nullptr;
    if (!tier || !vendor->inventory) return;
    const auto position = [tier](const Ref<Item>& item) {
        // The first match decides, so a product listed twice takes its earlier place.
        for (int index = 0; index < tier->vendorProducts.Count(); ++index) {
            if (tier->vendorProducts[index]->itemId == item->id) return index;
        }
        return -1;  // not a product: ahead of all of them
    };
    vendor->inventory->Sort([position](const Ref<Item>& a, const Ref<Item>& b) { return position(a) < position(b); });
}

}  // namespace hollowmere
