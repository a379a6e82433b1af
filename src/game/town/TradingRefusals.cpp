// Why a ware, a pocket stack or the whole deal can't be traded: text ids that the trade window shows in red.

#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/town/Trading.h"
#include "game/town/VendorSystem.h"
#include "game/town/VendorTierData.h"

namespace hollowmere {

std::string Trading::PlayerItemRefusalLocId(const Ref<Item>& item) const {
    if (!item || item->IsEmpty() || PlayerItemsAvailableCondition(item)) return {};
    return std::string(NOT_BOUGHT_HERE);
}

std::string Trading::VendorItemRefusalLocId(const Ref<Item>& item) const {
    if (!item || item->IsEmpty() || VendorItemsAvailableCondition(item)) return {};
    const Ref<Vendor> vendor = GetTradedVendor();
    const Ref<VendorTierData> tier = vendor ? vendor->CurrentTierData() : nullptr;
    if (!tier || !tier->HasProduct(item->id)) return std::string(COMES_WITH_A_LATER_TIER);
    if (!tier->IsSellingProduct(item->id)) return std::string(NOT_SOLD_HERE);
    return std::string(TOO_FEW_FOR_A_PACK);
}

// In the order a player mends them: what he can pay, what he can carry, then what the vendor can.
std::string Trading::DealRefusalLocId() const {
    if (IsDealEmpty() || CanAcceptDeal()) return {};
    const Ref<Vendor> vendor = GetTradedVendor();
    const int balance = GetTotalDealPrice();
    if (PlayerMoney() + balance < 0) return "trade_why_no_money";
    if (!CanPlayerInventoryAcceptBuyItems()) return "trade_why_no_room";
    if (vendor && vendor->curMoney - balance < 0) return "trade_why_vendor_money";
    if (!EnoughHappiness()) return "trade_why_happiness";
    return "trade_why_vendor_room";
}

}  // namespace hollowmere
