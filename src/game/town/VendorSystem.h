#pragma once

#include "game/Prelude.h"
#include "game/foundation/ObjectLinkedToDefinition.h"
#include "game/foundation/SGuid.h"

namespace hollowmere {

class VendorOrderDef;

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
    List<Ref<VendorOrderData>> orders;

    // Whether selling one more piece of the id still earns happiness this week, counting the pieces and happiness
    // that a deal not yet made would add.
    bool HasHappinessForItem(const std::string& itemId, int extraSoldCount, float extraUsedHappiness) const;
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
    void UpdateSystemAtTheEndOfDay(int day);
};

}  // namespace hollowmere
