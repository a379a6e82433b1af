/*
 * Registers the vendor tier records for reflection and answers lookups on them. Products and town
 * product infos are found by a linear scan over the tier's lists, while buying and selling are
 * deny lists: an item counts as bought or sold unless its id is listed. Item ids are plain strings
 * that are resolved through GameBalance at each call, so no definition is kept here.
 */
#include "game/town/VendorTierData.h"

#include "engine/reflect/Reflect.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"

namespace hollowmere {

namespace {

// "[prefix]id=suffix", the numbers only when they are not 0.
std::string DescribeEntry(const std::string& itemId, int prefix, int suffix) {
    // An entry without an id gives an empty text, even when its numbers are set.
    if (itemId.empty()) return {};
    // Item "wood" with prefix 2 and suffix 5 gives "[2]wood=5", and with both 0 just "wood".
    std::string text = prefix != 0 ? Format("[{0}]", prefix) : std::string();
    text += itemId;
    if (suffix != 0) text += Format("={0}", suffix);
    return text;
}

Ref<ItemDef> ItemDefinition(std::string_view itemId) { return GameBalance::Me()->GetDataOrNull<ItemDef>(itemId); }

}  // namespace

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

namespace hollowmere {

Ref<ItemDef> VendorProductData::Definition() const { return ItemDefinition(itemId); }

std::string VendorProductData::ToString() const { return DescribeEntry(itemId, priceMod, baseCount); }

Ref<ItemDef> TownVendorProductInfo::Definition() const { return ItemDefinition(itemId); }

std::string TownVendorProductInfo::ToString() const { return DescribeEntry(itemId, happinessCount, itemCount); }

Ref<VendorProductData> VendorTierData::GetProduct(std::string_view itemId) const {
    for (const Ref<VendorProductData>& product : vendorProducts) {
        // If an id is listed twice, the earlier entry wins.
        if (product->itemId == itemId) return product;
    }
    return nullptr;
}

bool VendorTierData::HasProduct(std::string_view itemId) const { return static_cast<bool>(GetProduct(itemId)); }

Ref<TownVendorProductInfo> VendorTierData::GetTownVendorProductInfo(std::string_view itemId) const {
    for (const Ref<TownVendorProductInfo>& info : townVendorProductInfos) {
        if (info->itemId == itemId) return info;
    }
    return nullptr;
}

bool VendorTierData::HaTownVendorProductInfo(std::string_view itemId) const {
    return static_cast<bool>(GetTownVendorProductInfo(itemId));
}

bool VendorTierData::IsSellingProduct(std::string_view itemId) const {
    // This does not ask whether the tier has the product: an id that is missing from
    // vendorProducts also gives true.
    return !notSelling.Contains(std::string(itemId));
}

bool VendorTierData::IsBuyingProduct(std::string_view itemId) const { return !notBuying.Contains(std::string(itemId)); }

std::string VendorTierData::ToString() const {
    std::string text;
    // Each line, the last one too, ends in a line break; without new products the text is empty.
    for (const std::string& itemId : newProducts) text += "New product: " + itemId + "\n";
    return text;
}

}  // namespace hollowmere
