#pragma once

#include "game/expressions/MireExpression.h"

namespace hollowmere {

class VendorProductData : public Object {
public:
    std::string itemId;
    int priceMod = 0;   // added to the item's base price
    int baseCount = 0;  // the stock that the vendor aims at
};

class TownVendorProductInfo : public Object {
public:
    std::string itemId;
    int itemCount = 0;  // pieces per week that earn happiness
    int happinessCount = 0;
    float perOne = 0;
};

class VendorTierData : public Object {
public:
    int dailyMoneyIncome = 0;
    int levelupCosts = 0;
    Ref<MireExpression> happinessCap = New<MireExpression>();  // per week
    List<std::string> notBuying;
    List<std::string> notSelling;
    List<Ref<VendorProductData>> vendorProducts;
    List<Ref<TownVendorProductInfo>> townVendorProductInfos;
    List<std::string> newProducts;  // those that no lower tier has
    List<std::string> orders;
};

}  // namespace hollowmere
