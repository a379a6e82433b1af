#include "game/town/VendorTierData.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(VendorProductData, Object) {
    FIELD(itemId);
    FIELD(priceMod);
    FIELD(baseCount);
}

REFLECT(TownVendorProductInfo, Object) {
    FIELD(itemId);
    FIELD(itemCount);
    FIELD(happinessCount);
    FIELD(perOne);
}

REFLECT(VendorTierData, Object) {
    FIELD(dailyMoneyIncome);
    FIELD(levelupCosts);
    FIELD(happinessCap);
    FIELD(notBuying);
    FIELD(notSelling);
    FIELD(vendorProducts);
    FIELD(townVendorProductInfos);
    FIELD(newProducts);
    FIELD(orders);
}

}  // namespace hollowmere
