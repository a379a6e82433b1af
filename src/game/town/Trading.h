#pragma once

#include "game/Prelude.h"
#include "game/ui/tooltips/Param.h"

namespace hollowmere {

class Inventory;
class Item;
class UIItemCell;
class UIVendorWindowData;
class Vendor;

// The deal of one opening of a vendor window. Items really move: what the player offers leaves the pockets for
// the sell basket, what the player takes leaves the stock for the buy basket, and only accepting settles money.
class Trading : public Object {
public:
    static constexpr int DEAL_SLOTS = 6;
    static constexpr int SEED_PACK = 4;
    // Why a cell can't be traded, as text ids.
    static constexpr std::string_view NOT_BOUGHT_HERE = "trade_why_not_bought";
    static constexpr std::string_view NOT_SOLD_HERE = "trade_why_not_sold";
    static constexpr std::string_view TOO_FEW_FOR_A_PACK = "trade_why_seed_pack";
    static constexpr std::string_view COMES_WITH_A_LATER_TIER = "trade_why_later_tier";

    // Weak: the record holds the deal alive while the window shows it.
    Weak<UIVendorWindowData> cachedWindowData;
    Ref<Inventory> buyInventory;
    Ref<Inventory> sellInventory;

    static int PlayerMoney();
    static void SetPlayerMoney(int money);
    static float PlayerHappiness();

    // Opens the trade window with a new deal; `onClosed` runs when it closes, or at once for an unknown vendor.
    static void ShowVendorWindow(std::string vendorId, Callback<> onClosed);
    // Logs, calls `onClosed` (which may be none) and leaves the record unfilled for an unknown vendor.
    void FillVendorWindowData(Ref<UIVendorWindowData> vendorWindowData, std::string vendorId, Callback<> onClosed);

    // What the player pays for one unit when the vendor would hold its stock plus `countModificator`.
    int GetSingleItemCostInTraderInventory(const Ref<Item>& item, int countModificator) const;
    int GetSingleItemCostInTraderInventory(std::string_view itemId, int countModificator) const;
    // What the player gets for one unit, never more than its base price; the sell basket counts as stock.
    int GetSingleItemCostInPlayerInventory(const Ref<Item>& item, int countModificator) const;
    int GetSingleItemCostInPlayerInventory(std::string_view itemId, int countModificator) const;

    // Positive when the player gains money.
    int GetTotalDealPrice() const;
    float GetTotalDealHappiness() const;
    int GetPendingHappinessSoldCount(const std::string& itemId) const;
    bool IsDealEmpty() const;
    bool CanPlayerInventoryAcceptBuyItems() const;
    bool CanAcceptDeal() const;
    bool EnoughMoney() const;
    bool EnoughHappiness() const;
    void DoAcceptDeal();
    // Every basket item goes back where it came from.
    void ResetDeal(bool triggerOnRedraw);

    // Empty while the deal can be accepted, or is empty; otherwise the text id of the first thing in its way.
    std::string DealRefusalLocId() const;
    // Empty for a stack that can go into the deal.
    std::string PlayerItemRefusalLocId(const Ref<Item>& item) const;
    std::string VendorItemRefusalLocId(const Ref<Item>& item) const;

    bool PlayerItemsAvailableCondition(const Ref<Item>& item) const;
    bool VendorItemsAvailableCondition(const Ref<Item>& item) const;
    bool VendorItemsNotShowCondition(const Ref<Item>& item) const;
    void OnPlayerItemPress1(Ref<UIItemCell> cell);
    void OnPlayerItemPress2(Ref<UIItemCell> cell);
    void OnVendorItemPress1(Ref<UIItemCell> cell);
    void OnVendorItemPress2(Ref<UIItemCell> cell);
    void OnBuyInventoryItemPress1(Ref<UIItemCell> cell);
    void OnBuyInventoryItemPress2(Ref<UIItemCell> cell);
    void OnSellInventoryItemPress1(Ref<UIItemCell> cell);
    void OnSellInventoryItemPress2(Ref<UIItemCell> cell);
    bool TryMoveItem(const Ref<UIItemCell>& cell, int count, const Ref<Inventory>& from, const Ref<Inventory>& to);
    void OpenItemCountWindow(const Ref<UIItemCell>& cell, const Ref<Inventory>& from, const Ref<Inventory>& to,
                             Callback<int(int)> priceCalculateDelegate);
    // Seeds go in packs of four.
    static int GetPurchaseMoveCount(const Ref<Item>& item, const Ref<Inventory>& source, bool sourceIsBuyBasket);
    int GetPurchaseSnapStep(const Ref<Item>& item, const Ref<Inventory>& from, const Ref<Inventory>& to) const;
    void SortVendorInventory();

    // An amount in bronze as its gold, silver and bronze parts, each an inline picture and a number; "-" in front of a
    // loss. Nothing at all for zero unless `printZero`.
    static std::string FormatMoney(int value, bool printZero = false, std::string_view delimiter = " ",
                                   GameResIconType iconType = GameResIconType::Common);

private:
    REFLECTED(Trading);

    Ref<Vendor> GetTradedVendor() const;
    Ref<Inventory> PlayerInventory() const;
    Ref<Inventory> VendorStock() const;
    void Redraw() const;
    void GrantHappiness(Vendor& vendor, float happiness);
    void SettleGoods(Vendor& vendor);
    void OnWindowClosed();
    void OnStockItemsAdded(const List<Ref<Item>>& items);
    void FillPlayerSide(UIVendorWindowData& record);
    void FillVendorSide(UIVendorWindowData& record, const Vendor& vendor);
    void FillBaskets(UIVendorWindowData& record);
    void FillButtonsAndPrices(UIVendorWindowData& record);

    Callback<> onClosed;
};

}  // namespace hollowmere
