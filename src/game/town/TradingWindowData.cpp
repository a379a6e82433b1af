// What one opening of the trade window is drawn from: the grids, money, buttons and the coming tiers.

#include "game/audio/MireAudio.h"
#include "game/definitions/VendorDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/town/TownSave.h"
#include "game/town/Trading.h"
#include "game/town/VendorSystem.h"
#include "game/town/VendorTierData.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/tooltips/widgets/MoneyWidget.h"
#include "game/ui/windows/inventory/InventoryWidgetDataHelper.h"
#include "game/ui/windows/inventory/MultiInventoryWidget.h"
#include "game/ui/windows/inventory/UIVendorWindow.h"

namespace hollowmere {

namespace {

// The placeholder takes the tier number, counted from 1 as in PreviewWidget.
constexpr std::string_view TIER_ICON = "comm-header_2-type_icon-star_tier_{0}";
constexpr std::string_view TIER_TEXT = "ui_vendor_tier_{0}";
constexpr std::string_view BASKET_ICON = "comm-header_2-type_icon-main_inventory";
// Item id of the placeholders that fill up a preview.
constexpr std::string_view EMPTY_ITEM = "empty";
constexpr int PREVIEW_ROW = 5;

// Unowned because the sound depends on no object; the other actions in the window are tied to the
// deal that handles them.
ItemCellAction PlayHoverSound() {
    return {Unowned, [](Ref<UIItemCell>) { MireAudio::PlayAndForget("gui_hover_light"); }};
}

Ref<Inventory> NewBasket() {
    const Ref<Inventory> basket = New<Inventory>();
    basket->Construct(Inventory::INVENTORY_ITEM_NAME, Trading::DEAL_SLOTS, false);
    return basket;
}

Ref<InventoryHeaderWidgetData> TierHeader(const Ref<Inventory>& shown, int tier) {
    return New<InventoryHeaderWidgetData>(shown, Format(TIER_ICON, tier), Format(TIER_TEXT, tier));
}

// Takes a callback rather than an amount, so the widget can read the current sum again after the
// deal or the purse has changed.
Ref<MoneyWidgetData> MoneyOf(Callback<int()> money) {
    const Ref<MoneyWidgetData> record = New<MoneyWidgetData>();
    record->Money = std::move(money);
    return record;
}

// The products that tier brings which the vendor holds none of yet, then a row of placeholders.
Ref<Inventory> PreviewInventory(const Vendor& vendor, const VendorTierData& tier) {
    List<std::string> ids;
    for (const Ref<VendorProductData>& product : tier.vendorProducts) {
        // Both tests are needed: a new product the vendor already has in stock would otherwise
        // show up twice, once as a ware and once as a preview.
        if (vendor.CurCount(product->itemId) == 0 && tier.newProducts.Contains(product->itemId)) {
            ids.Add(product->itemId);
        }
    }
    // Null tells PreviewWidget to leave the tier out instead of showing a grid of placeholders
    // alone.
    if (ids.IsEmpty()) return nullptr;
    const int products = ids.Count();
    // Three products get 2 placeholders and seven get 3, which completes the row. Five products
    // get 5 more, because the remainder is 0, so there is at least one placeholder in each
    // preview. The product count is taken beforehand, as the list grows in this loop.
    for (int filler = products % PREVIEW_ROW; filler < PREVIEW_ROW; ++filler) ids.Add(std::string(EMPTY_ITEM));
    const Ref<Inventory> preview = New<Inventory>();
    preview->Construct(Inventory::INVENTORY_ITEM_NAME, ids.Count(), false);
    for (int index = 0; index < ids.Count(); ++index) {
        // Real products show as one unit; placeholders are told apart by a count of -1.
        const Ref<Item> entry = New<Item>(ids[index], index < products ? 1 : -1);
        // Entries go straight into the list, which keeps them in tier order and lets placeholders
        // in. Since this goes around the usual adding, the fill size has to be recalculated after
        // the loop.
        preview->Data()->GetInventory().Add(entry);
    }
    preview->Data()->CalculateInventoryFillSize();
    return preview;
}

Ref<InventoryWidgetData> PreviewWidget(const Vendor& vendor, int tierNumber) {
    const Ref<VendorDef> definition = vendor.Definition();
    // Tier numbers start at 1 and the list at 0, so with three tiers the numbers 1 to 3 pass and
    // tier 3 is read at index 2.
    if (!definition || tierNumber < 1 || tierNumber > definition->tierDataList.Count()) return nullptr;
    const Ref<Inventory> preview = PreviewInventory(vendor, *definition->tierDataList[tierNumber - 1]);
    if (!preview) return nullptr;
    // A preview is for looking only: it has a hover sound but no press actions, and its condition
    // refuses every item.
    const Ref<InventoryWidgetData> widget = New<InventoryWidgetData>(
        preview, TierHeader(preview, tierNumber), PlayHoverSound(), ItemCellAction(), ItemCellAction(),
        ItemCellAction(), ItemCellAction(), ItemCondition{Unowned, [](Ref<Item>) { return false; }}, ItemCondition(),
        ItemRelatedWidgetState::Disabled, Callback<void(Ref<InventoryWidget>)>());
    widget->ExtraRedTooltipLocIdProvider = {Unowned,
                                            [](Ref<Item>) { return std::string(Trading::COMES_WITH_A_LATER_TIER); }};
    return widget;
}

}  // namespace

void Trading::ShowVendorWindow(std::string vendorId, Callback<> onClosed) {
    // This local reference ends with the method. From then on the deal lives through the record's
    // owner field, which FillVendorWindowData sets.
    const Ref<Trading> trading = New<Trading>();
    const Ref<UIVendorWindowData> record = New<UIVendorWindowData>();
    trading->FillVendorWindowData(record, std::move(vendorId), std::move(onClosed));
    // A filled Vendor field is the sign of success. For an unknown vendor it stays unset and no
    // window opens, as onClosed has already run.
    if (record->Vendor) MireUI::GetWindow<UIVendorWindow>()->Open(record);
}

// Ties the deal, the record and the vendor together. The baskets must exist before FillBaskets
// hands them to their widgets, and the stock listener added here lasts until OnWindowClosed
// removes it.
void Trading::FillVendorWindowData(Ref<UIVendorWindowData> vendorWindowData, std::string vendorId,
                                   Callback<> onClosed) {
    const Ref<GameSave> save = TownSave::Running();
    const Ref<Vendor> vendor = save && save->vendorSystem ? save->vendorSystem->GetVendor(vendorId) : nullptr;
    if (!vendor || !vendorWindowData) {
        Log::Error("Can't open vendor window with id:[" + vendorId + "] no such vendor.");
        // The parameter is called here, not the member, which is set only further down. Nothing
        // has been subscribed or changed yet, so there is nothing to undo.
        onClosed();
        return;
    }
    cachedWindowData = vendorWindowData;
    // The record owns the deal while the deal knows the record only weakly; two strong references
    // would keep both alive for good.
    vendorWindowData->owner = this;
    buyInventory = NewBasket();
    sellInventory = NewBasket();
    vendorWindowData->Vendor = vendor;
    vendorWindowData->PlayerMoneyWidgetData = MoneyOf({Unowned, &Trading::PlayerMoney});
    // The lambda holds the vendor itself, so its money can be read without going through the deal.
    vendorWindowData->VendorMoneyWidgetData = MoneyOf({vendor, [vendor] { return vendor->curMoney; }});
    vendorWindowData->DealMoneyWidgetData = MoneyOf({this, &Trading::GetTotalDealPrice});
    vendorWindowData->GetTotalHappinessDealDelegate = {this, &Trading::GetTotalDealHappiness};
    vendorWindowData->GetPendingHappinessSoldCount = {this, &Trading::GetPendingHappinessSoldCount};

    FillPlayerSide(*vendorWindowData);
    // Sorts what is already in stock; later arrivals are handled by the listener on the next line.
    SortVendorInventory();
    vendor->inventory->OnItemsAdd.Add(this, &Trading::OnStockItemsAdded);
    // The parameter hides the member of the same name, hence the explicit this.
    this->onClosed = std::move(onClosed);
    vendorWindowData->OnWindowClosed = {this, &Trading::OnWindowClosed};
    FillVendorSide(*vendorWindowData, *vendor);
    FillBaskets(*vendorWindowData);
    FillButtonsAndPrices(*vendorWindowData);
}

void Trading::FillPlayerSide(UIVendorWindowData& record) {
    record.PlayerMultiInventoryWidgetData = New<MultiInventoryWidgetData>(MultiInventoryWidgetMode::Default);
    const List<Ref<InventoryWidgetData>> grids = InventoryWidgetDataHelper::GetWidgetsDataForInventory(
        PlayerInventory(), PlayHoverSound(), {}, {this, &Trading::OnPlayerItemPress1},
        {this, &Trading::OnPlayerItemPress2}, {}, {this, &Trading::PlayerItemsAvailableCondition}, true, false,
        ItemRelatedWidgetState::Default, ItemRelatedWidgetState::Default);
    // The pockets may come as several grids, and each needs the same refusal text and look for its
    // empty cells.
    for (const Ref<InventoryWidgetData>& grid : grids) {
        grid->DrawEmptyCellsAsDisabledWhenUnavailable = true;
        grid->ExtraRedTooltipLocIdProvider = {this, &Trading::PlayerItemRefusalLocId};
    }
    record.PlayerMultiInventoryWidgetData->AddRange(grids);
}

void Trading::FillVendorSide(UIVendorWindowData& record, const Vendor& vendor) {
    record.VendorMultiInventoryWidgetData = New<MultiInventoryWidgetData>(MultiInventoryWidgetMode::Default);
    // Of the two conditions, the first decides whether a ware can be taken and the second whether
    // it is left out of view.
    const Ref<InventoryWidgetData> stock = New<InventoryWidgetData>(
        vendor.inventory, TierHeader(vendor.inventory, vendor.curTier), PlayHoverSound(), ItemCellAction(),
        ItemCellAction{this, &Trading::OnVendorItemPress1}, ItemCellAction{this, &Trading::OnVendorItemPress2},
        ItemCellAction(), ItemCondition{this, &Trading::VendorItemsAvailableCondition},
        ItemCondition{this, &Trading::VendorItemsNotShowCondition}, ItemRelatedWidgetState::Default,
        Callback<void(Ref<InventoryWidget>)>());
    stock->ExtraRedTooltipLocIdProvider = {this, &Trading::VendorItemRefusalLocId};
    record.VendorMultiInventoryWidgetData->Add(stock);
    const Ref<VendorDef> definition = vendor.Definition();
    const int tiers = definition ? definition->tierDataList.Count() : 0;
    for (const int ahead : {1, 2}) {
        // On tier 2 of 3, the first pass shows tier 3 and the second stops here. On the last tier
        // no preview is tried.
        if (vendor.curTier + ahead - 1 >= tiers) break;
        // A tier with nothing new to show is skipped, but the one after it still gets its turn.
        if (const Ref<InventoryWidgetData> preview = PreviewWidget(vendor, vendor.curTier + ahead)) {
            record.VendorMultiInventoryWidgetData->Add(preview);
        }
    }
}

void Trading::FillBaskets(UIVendorWindowData& record) {
    // Both baskets are built alike and differ in their inventory and press handlers. They carry no
    // item conditions, since what lies in them has already passed into the deal and may go back.
    const auto basketWidget = [](const Ref<Inventory>& basket, ItemCellAction press, ItemCellAction press2) {
        const Ref<InventoryHeaderWidgetData> header =
            New<InventoryHeaderWidgetData>(basket, std::string(BASKET_ICON), std::string());
        return New<InventoryWidgetData>(basket, header, PlayHoverSound(), ItemCellAction(), std::move(press),
                                        std::move(press2), ItemCellAction(), ItemCondition(), ItemCondition(),
                                        ItemRelatedWidgetState::Default, Callback<void(Ref<InventoryWidget>)>());
    };
    record.DealBuyInventoryWidgetData = basketWidget(buyInventory, {this, &Trading::OnBuyInventoryItemPress1},
                                                     {this, &Trading::OnBuyInventoryItemPress2});
    record.DealSellInventoryWidgetData = basketWidget(sellInventory, {this, &Trading::OnSellInventoryItemPress1},
                                                      {this, &Trading::OnSellInventoryItemPress2});
}

void Trading::FillButtonsAndPrices(UIVendorWindowData& record) {
    record.OnApplyDealBtnClicked = {this, &Trading::DoAcceptDeal};
    record.OnCancelBtnClicked = {this, [this] { ResetDeal(true); }};
    // An empty deal also blocks the button, and DealRefusalLocId gives no text for it, so the
    // button is then disabled without a reason.
    record.ApplyButtonInteractableCondition = {this, [this] { return CanAcceptDeal() && !IsDealEmpty(); }};
    record.CancelButtonInteractableCondition = {this, [this] { return !IsDealEmpty(); }};
    record.EnoughMoneyCondition = {this, &Trading::EnoughMoney};
    record.EnoughHappinessCondition = {this, &Trading::EnoughHappiness};
    record.PlayerInventoryCanAcceptBuyItemsCondition = {this, &Trading::CanPlayerInventoryAcceptBuyItems};
    record.GetDealRefusalLocId = {this, &Trading::DealRefusalLocId};
    // The price method is overloaded for items and ids, so a lambda picks the item version.
    const ItemPriceDelegate playerSide = {
        this, [this](Ref<Item> item, int modifier) { return GetSingleItemCostInPlayerInventory(item, modifier); }};
    const ItemPriceDelegate vendorSide = {
        this, [this](Ref<Item> item, int modifier) { return GetSingleItemCostInTraderInventory(item, modifier); }};
    record.PlayerInvPriceDelegate = playerSide;
    // A basket is priced like the side its goods came from, so an offered item keeps the selling
    // price and a chosen ware the buying price.
    record.SellInvPriceDelegate = playerSide;
    record.VendorInvPriceDelegate = vendorSide;
    record.BuyInvPriceDelegate = vendorSide;
}

// The added items are not looked at, because the whole stock is put in order again.
void Trading::OnStockItemsAdded(const List<Ref<Item>>&) { SortVendorInventory(); }

void Trading::OnWindowClosed() {
    // The listener goes first, since the reset below returns the chosen wares to the stock and
    // would otherwise set off sorting for a window that is closing.
    if (const Ref<Inventory> stock = VendorStock()) stock->OnItemsAdd.Remove(this, &Trading::OnStockItemsAdded);
    // Closing without accepting gives back whatever still lies in the baskets, before the caller
    // hears of it.
    ResetDeal(false);
    // The member is emptied before the call, so a second closing finds nothing to run, and the
    // callback may start something new without meeting the old one.
    const Callback<> closed = std::exchange(onClosed, {});
    closed();
}

}  // namespace hollowmere
