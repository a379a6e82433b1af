#pragma once

#include "game/expressions/MireExpression.h"
#include "game/foundation/BalanceBaseObject.h"

namespace engine {
class Sprite;
}

namespace hollowmere {

class VendorTierData;

class VendorDef : public BalanceBaseObject {
public:
    bool townVendor = false;
    int startTier = 0;
    int startMoney = 0;
    bool lockedByDefaultInOrdersWindow = false;
    List<Ref<VendorTierData>> tierDataList;

    Ref<Sprite> Icon() const;

private:
    REFLECTED(VendorDef);

    std::string icon;  // the world object whose portrait it shows
};

// An order that the town posts.
class VendorOrderDef : public BalanceBaseObject {
public:
    std::string itemId;
    int count = 0;
    bool isUrgent = false;
    bool isRenewable = false;
    Ref<MireExpression> happinessReward = New<MireExpression>();
};

}  // namespace hollowmere
