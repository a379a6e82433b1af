#pragma once

#include "game/expressions/MireExpression.h"

namespace hollowmere {

class ItemDef;

class VendorProductData : public Object {
public:
    std::string itemId;
    int priceMod = 0;   // added to the item's base price
    int baseCount = 0;  // the stock that the vendor aims at

    Ref<ItemDef> Definition() const;
    // "[priceMod]itemId=baseCount", each number only when it is not 0.
    std::string ToString() const;
};

class TownVendorProductInfo : public Object {
public:
    std::string itemId;
    int itemCount = 0;  // pieces per week that earn happiness
    int happinessCount = 0;
    float perOne = 0;

    Ref<ItemDef> Definition() const;
    // "[happinessCount]itemId=itemCount", each number only when it is not 0.
    std::string ToString() const;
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

    Ref<VendorProductData> GetProduct(std::string_view itemId) const;
    bool HasProduct(std::string_view itemId) const;
    Ref<TownVendorProductInfo> GetTownVendorProductInfo(std::string_view itemId) const;
    bool HaTownVendorProductInfo(std::string_view itemId) const;
    bool IsSellingProduct(std::string_view itemId) const;
    bool IsBuyingProduct(std::string_view itemId) const;
    // One "New product: id" line per new product.
    std::string ToString() const;
};

}  // namespace hollowmere
