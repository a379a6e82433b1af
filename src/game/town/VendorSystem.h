#pragma once

#include <array>
#include <utility>

#include "game/Prelude.h"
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
};

// A vendor of the village and the orders it has posted.
class Vendor : public Object {
public:
    std::string id;
    float globalCountModifier = 0;
    int curTier = 1;
    int curMoney = 0;
    Ref<Inventory> inventory;  // the stock
    List<Ref<VendorOrderData>> orders;

    static constexpr float BANK_SELL_PRICE_MULTIPLIER = 1.1f;
    static constexpr float BANK_BUY_PRICE_MULTIPLIER = 0.9f;
    static constexpr float END_OF_DAY_EDGE_FRACTION = 0.3f;
    static constexpr float END_OF_DAY_CURVE_FRACTION = 0.7f;

    // The definition of the same id; none for a vendor that the balance no longer has.
    Ref<VendorDef> Definition() const;
    Ref<VendorTierData> CurrentTier() const;
    // The stock the vendor aims at, with the player's global modifier of the item.
    int CurBaseCount(const VendorProductData& product) const;
    int CurCount(std::string_view itemId) const;

    // Evens the stock out with the bank: buys what runs short and sells what piles up.
    void OnEndOfDay();
    // Units to buy (positive) or to sell (negative) to bring the stock back towards its base count.
    static int CalcPurchaseCountAtTheEndOfDay(int curCount, int curBaseCount, bool isStaticCost);
    // What the vendor gets for a unit sold to the bank, and pays for one bought from it.
    static int PriceWhenSellingToBank(int basePrice);
    static int PriceWhenBuyingFromBank(int basePrice);

    // Whether selling one more piece of the id still earns happiness this week, counting the pieces and happiness
    // that a deal not yet made would add.
    bool HasHappinessForItem(const std::string& itemId, int extraSoldCount, float extraUsedHappiness) const;

private:
    struct Purchase;
    // Buys one unit of each wanted item per pass, in list order, for as long as the purse allows.
    void BuyFromBank(List<Purchase>& shoppingList);
};

// The saved vendors and their orders.
class VendorSystem : public Object {
public:
    List<SGuid> currentOrders;  // the order in each slot; empty for a free one
    List<Ref<Vendor>> vendors;

    void PrepareForGame();
    bool IsOrderFinished(std::string_view orderId) const;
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
    // Each slot's order and the vendor that posted it; both none for a free slot.
    List<std::pair<Ref<VendorOrderData>, Ref<Vendor>>> GetCurrentOrders();
    // Fills the slotted orders from what lies on the warehouse palettes, the last slot first.
    void TryResolveOrders();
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
