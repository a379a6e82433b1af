#pragma once

#include <array>
#include <utility>

#include "game/Prelude.h"
#include "game/foundation/GameRes.h"
#include "game/foundation/ObjectLinkedToDefinition.h"
#include "game/foundation/SGuid.h"

namespace hollowmere {

class Inventory;
class ItemDef;
class VendorDef;
class VendorOrderDef;
class VendorProductData;
class VendorTierData;

enum class VendorOrderState { Default = 0, Finished = 1 };

// One order that the town has posted, and how much of it has come in.
class VendorOrderData : public ObjectLinkedToDefinition<VendorOrderDef> {
public:
    SGuid guid;
    VendorOrderState state = VendorOrderState::Default;
    int tier = 1;   // the vendor tier that unlocks it
    int count = 0;  // delivered so far
    bool isFinishedOnce = false;
    bool isFinishedThisWeek = false;

    const SGuid& Guid() const { return guid; }
    int Count() const { return count; }
    void SetCount(int value) { count = value; }
    bool IsFinishedOnce() const { return isFinishedOnce; }
    bool IsFinishedThisWeek() const { return isFinishedThisWeek; }
    VendorOrderState State() const { return state; }
    // Finishing also marks the order as finished once.
    void SetState(VendorOrderState value);
    int Tier() const { return tier; }
    void SetTier(int value) { tier = value; }
    void MarkFinishedThisWeek() { isFinishedThisWeek = true; }
    void ResetFinishedThisWeek() { isFinishedThisWeek = false; }
};

// A vendor of the village: its stock, its purse in bronze, its tier, the happiness it paid out this week and the
// orders it posts. Prices are never stored; they follow the stock.
class Vendor : public ObjectLinkedToDefinition<VendorDef> {
public:
    static constexpr float SELL_TO_VENDOR_DISCOUNT = 0.75f;
    static constexpr float END_OF_DAY_EDGE_FRACTION = 0.3f;
    static constexpr float END_OF_DAY_CURVE_FRACTION = 0.7f;
    static constexpr float BANK_BUY_PRICE_MULTIPLIER = 0.9f;
    static constexpr float BANK_SELL_PRICE_MULTIPLIER = 1.1f;

    Ref<Inventory> inventory;  // the stock
    int curMoney = 0;
    int curTier = 1;  // counted from 1
    float usedHappinessThisWeek = 0;
    GameRes soldItemsWithHappinessThisWeek;  // units per item id that earned happiness this week
    List<Ref<VendorOrderData>> orders;       // those of every tier

    // A new vendor at its start tier and money, stocked with the start tier's products and holding every tier's
    // orders. Every game path passes a modifier of 0.
    void Construct(std::string vendorId, float globalCountModifier);

    // None for a vendor the balance no longer has, or a tier outside its list.
    Ref<VendorTierData> CurrentTierData() const;
    // Only below the last tier.
    Ref<VendorTierData> NextTierData() const;
    int CurTier() const { return curTier; }
    int CurMoney() const { return curMoney; }
    Ref<Inventory> GetInventory() const { return inventory; }
    const List<Ref<VendorOrderData>>& Orders() const { return orders; }
    float UsedHappinessThisWeek() const { return usedHappinessThisWeek; }
    const GameRes& SoldItemsWithHappinessThisWeek() const { return soldItemsWithHappinessThisWeek; }

    // The price before the stock moves it, at least 1; a static-cost item keeps its base price.
    int CurBasePrice(const VendorProductData& product) const;
    // The stock the vendor aims at, with the player's global modifier of the item.
    int CurBaseCount(const VendorProductData& product) const;
    static int CurBaseCount(const VendorProductData& product, int modifier);
    // The price of one unit when the vendor holds `itemsCount` (0: its present stock); `buy` for a unit the player
    // buys. 0 for what the current tier does not list.
    int CurPrice(std::string_view itemId, bool buy, int itemsCount) const;
    int CurPrice(const Ref<VendorProductData>& product, bool buy, int itemsCount) const;
    float CurPriceFloat(std::string_view itemId, bool buy, int itemsCount) const;
    float CurPriceFloat(const Ref<VendorProductData>& product, bool buy, int itemsCount) const;
    int CurCount(const VendorProductData& product) const;
    int CurCount(std::string_view itemId) const;
    bool CanSellItemToPlayer(const Ref<ItemDef>& itemDef) const;
    bool CanBuyItemFromPlayer(const Ref<ItemDef>& itemDef) const;

    void OnEndOfDay();
    // Units to buy (positive) or to sell (negative) to bring the stock back towards its base count.
    static int CalcPurchaseCountAtTheEndOfDay(int curCount, int curBaseCount, bool isStaticCost);
    // What the vendor gets for a unit sold to the bank, and pays for one bought from it.
    static int PriceWhenSellingToBank(int basePrice);
    static int PriceWhenBuyingFromBank(int basePrice);

    // Whether selling one more piece of the id still earns happiness this week, counting the pieces and happiness
    // that a deal not yet made would add.
    bool HasHappinessForItem(const std::string& itemId, int extraSoldCount, float extraUsedHappiness) const;

    // Rises one tier, clears the week's happiness, stocks the new products and tops the capital up to what the
    // level-up needed. Nothing at the last tier.
    void ForceLevelUp();
    int NeedCapitalForLevelUp() const;
    int CurCapital() const;
    // Returns the units added.
    int AddMissingCurrentTierProductsToInventory();
    // Adds the order of that id unless the vendor holds one already; false for an empty or known id.
    bool TryAddMissingOrder(const std::string& orderId, int tier);

private:
    REFLECTED(Vendor);

    struct Purchase;
    // The vendor's end of day: the daily income, then stock evened out with the bank.
    void TradeWithBank();
    void SellToBank(const OrderedMap<std::string, int>& unitsById);
    // Buys one unit of each wanted item per pass, in list order, for as long as the purse allows.
    void BuyFromBank(List<Purchase>& shoppingList);
    void AddStock(const std::string& itemId, int count);
};

// The saved vendors and their orders.
class VendorSystem : public Object {
public:
    List<SGuid> currentOrders;  // the order in each slot; empty for a free one
    List<Ref<Vendor>> vendors;

    void PrepareForGame();
    // None for an unknown id.
    Ref<Vendor> GetVendor(std::string_view vendorId) const;
    bool IsOrderFinished(std::string_view orderId) const;
    // Whether one of the board's slots holds the order.
    bool IsOnTheBoard(const SGuid& orderGuid) const { return currentOrders.Contains(orderGuid); }
    // With the new day count, when the clock passes midnight.
    static constexpr int MaxOrderSlots = 5;

    void AddMoneyToVendor(std::string vendorId, int money);
    void ForceLevelUpVendor(std::string vendorId);
    // Once per new day, right after the day count went up: the weekly reset on its day, the vendors' trade with the
    // bank, then the orders filled from the warehouse palettes.
    void UpdateSystemAtTheEndOfDay(int day);
    void UpdateVendorsAtTheEndOfDay();
    // Renewable orders can be taken again.
    void ResetOrdersFinishedThisWeek();

    // Appends empty slots until the town's quality has all it opens; never takes one away.
    void SyncUnlockedOrderSlots(int townQuality);
    static int GetOrderSlotCountForQuality(int townQuality);
    // The quality that opens the slot; 0 outside the slots.
    static int GetSlotQualityRequirement(int slotIndex);
    // At most the five that count.
    int GetUnlockedOrderSlotCount() const;
    // Each slot's order and the vendor that posted it; both none for a free slot.
    List<std::pair<Ref<VendorOrderData>, Ref<Vendor>>> GetCurrentOrders();
    // Fills the slotted orders from what lies on the warehouse palettes, the last slot first.
    void TryResolveOrders();
    // The units of each item that the open slotted orders still lack beyond what already lies on the warehouse
    // palettes, in slot order; items they lack none of are left out.
    OrderedMap<std::string, int> GoodsStillWanted();
    // Takes up to that many units of the order's item off the palettes; returns how many it took.
    int RemoveOrderItems(const Ref<VendorOrderData>& order, int amount);
    void SellFinishedOrder(const Ref<VendorOrderData>& order);

    static constexpr std::array<int, MaxOrderSlots> SlotQualityThresholds = {0, 0, 40, 60, 100};
    static constexpr std::string_view WAREHOUSE_ZONE_ID = "warehouse";
    static constexpr std::string_view WAREHOUSE_CELLAR_ID = "warehouse_cellar";

private:
    std::pair<Ref<VendorOrderData>, Ref<Vendor>> FindSlottedOrder(const SGuid& slot) const;
    void TryResolveOrder(const Ref<VendorOrderData>& order);
    static int CountOnWarehousePalettes(const std::string& itemId);
};

}  // namespace hollowmere
