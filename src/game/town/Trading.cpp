/*
 * Prices and settles a barter between the player and the vendor named by the cached window data.
 * Goods wait in two baskets, already taken out of their owners' inventories: sellInventory holds
 * what the player gives, buyInventory what he takes. Prices follow the vendor's stock count, so
 * totals are worked out unit by unit; town vendors also yield happiness, limited per item and per
 * week. DoAcceptDeal computes both totals before it changes anything, then moves money, happiness
 * and goods, while ResetDeal returns the goods. With no traded vendor, costs are 0 and no deal can
 * be accepted.
 */
#include "game/town/Trading.h"

#include <cmath>
#include <cstdlib>

#include "engine/reflect/Reflect.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/VendorDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/drops/TechPointsSpawner.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/town/VendorSystem.h"
#include "game/town/VendorTierData.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/tooltips/GameResDisplayConfig.h"
#include "game/ui/windows/inventory/UIVendorWindow.h"

namespace hollowmere {

REFLECT(Trading, Object) {}

namespace {

constexpr int64_t BRONZE_PER_SILVER = 100;
constexpr int64_t BRONZE_PER_GOLD = 10000;

std::string MoneyIcon(std::string_view part, GameResIconType iconType) {
    const std::optional<GameResIconConfig> display = GameResDisplayConfig::GetConfigForRes(part, iconType);
    return UIExtensions::FontIcon(display ? std::string_view(display->iconName) : part);
}

// Units per item id in a basket, in the order the ids first appear.
List<std::pair<std::string, int>> CountsById(const Ref<Inventory>& basket) {
    // Stacks of one id are merged: 5 of a, 2 of b and 3 of a give 8 of a and 2 of b. Kept apart,
    // both stacks of a would be priced from the same stock count in GetTotalDealPrice.
    List<std::pair<std::string, int>> counts;
    for (const Ref<Item>& stack : basket->Data()->GetInventory()) {
        if (stack->IsEmpty()) continue;
        bool found = false;
        for (int index = 0; index < counts.Count() && !found; ++index) {
            if (counts[index].first != stack->id) continue;
            counts[index].second += stack->Count();
            found = true;
        }
        if (!found) counts.Add({stack->id, stack->Count()});
    }
    return counts;
}

void EvaluateOnStack(const List<Ref<MireExpression>>& rules, const Ref<Item>& stack) {
    for (const Ref<MireExpression>& rule : rules) rule->Evaluate(stack);
}

}  // namespace

int Trading::PlayerMoney() {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    return player ? player->GetResInt("money") : 0;
}

void Trading::SetPlayerMoney(int money) {
    if (const Ref<PlayerData> player = MainGame::GetPlayerData()) player->SetRes("money", static_cast<float>(money));
}

float Trading::PlayerHappiness() {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    return player ? player->GetRes("happiness") : 0;
}

Ref<Vendor> Trading::GetTradedVendor() const {
    const Ref<UIVendorWindowData> record = cachedWindowData;
    return record ? record->Vendor : nullptr;
}

Ref<Inventory> Trading::PlayerInventory() const {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    return player ? player->GetInventory() : nullptr;
}

Ref<Inventory> Trading::VendorStock() const {
    const Ref<Vendor> vendor = GetTradedVendor();
    return vendor ? vendor->inventory : nullptr;
}

void Trading::Redraw() const {
    if (const Ref<UIVendorWindowData> record = cachedWindowData) record->OnRedraw();
}

int Trading::GetSingleItemCostInTraderInventory(const Ref<Item>& item, int countModificator) const {
    const Ref<Vendor> vendor = GetTradedVendor();
    if (!vendor || !item) return 0;
    // The price depends on the stock count, shifted by countModificator: with 7 in stock and a
    // modifier of 1, it is the price for a count of 8.
    return vendor->CurPrice(item->id, true, countModificator + vendor->CurCount(item->id));
}

int Trading::GetSingleItemCostInTraderInventory(std::string_view itemId, int countModificator) const {
    return GetSingleItemCostInTraderInventory(New<Item>(std::string(itemId), 1), countModificator);
}

int Trading::GetSingleItemCostInPlayerInventory(const Ref<Item>& item, int countModificator) const {
    const Ref<Vendor> vendor = GetTradedVendor();
    if (!vendor || !item) return 0;
    // Units already in the sell basket count as if the vendor had them, so the next unit is priced
    // after those before it.
    const int inBasket = sellInventory ? sellInventory->Data()->GetTotalCountInInventory(item->id) : 0;
    const int price = vendor->CurPrice(item->id, false, countModificator + vendor->CurCount(item->id) + inBasket);
    const Ref<ItemDef> definition = item->Definition();
    // The vendor pays no more than the item's base price; GetTotalDealPrice applies the same cap,
    // and the two must agree.
    return definition ? std::min(price, definition->basePrice) : price;
}

int Trading::GetSingleItemCostInPlayerInventory(std::string_view itemId, int countModificator) const {
    return GetSingleItemCostInPlayerInventory(New<Item>(std::string(itemId), 1), countModificator);
}

// The units of one id are priced along the stock; the lookups that do not change from unit to unit are made once.
int Trading::GetTotalDealPrice() const {
    const Ref<Vendor> vendor = GetTradedVendor();
    const Ref<VendorTierData> tier = vendor ? vendor->CurrentTierData() : nullptr;
    if (!tier || !sellInventory || !buyInventory) return 0;
    int sold = 0;
    for (const auto& [itemId, units] : CountsById(sellInventory)) {
        const Ref<VendorProductData> product = tier->GetProduct(itemId);
        const Ref<ItemDef> definition = GameBalance::Me()->GetDataOrNull<ItemDef>(itemId);
        // The basket is not in the stock yet. With 5 in stock and 3 sold, the units are priced at
        // counts 8, 7 and 6, where 6 is the count once the first unit has arrived.
        const int stockWithBasket = vendor->CurCount(itemId) + units;
        for (int unit = 0; unit < units; ++unit) {
            const int price = vendor->CurPrice(product, false, stockWithBasket - unit);
            sold += definition ? std::min(price, definition->basePrice) : price;
        }
    }
    int bought = 0;
    for (const auto& [itemId, units] : CountsById(buyInventory)) {
        const Ref<VendorProductData> product = tier->GetProduct(itemId);
        const int stock = vendor->CurCount(itemId);
        // Bought units have already left the stock, so pricing counts them back in one by one:
        // with 7 left and 3 in the basket, the counts are 8, 9 and 10.
        for (int unit = 1; unit <= units; ++unit) bought += vendor->CurPrice(product, true, stock + unit);
    }
    // Positive when the vendor pays the player, negative when the player pays.
    return sold - bought;
}

float Trading::GetTotalDealHappiness() const {
    const Ref<Vendor> vendor = GetTradedVendor();
    const Ref<VendorDef> definition = vendor ? vendor->Definition() : nullptr;
    const Ref<VendorTierData> tier = vendor ? vendor->CurrentTierData() : nullptr;
    if (!definition || !definition->townVendor || !tier || !sellInventory || !buyInventory) return 0;

    // Insertion order matters: the sum below is taken in the order the ids first appear.
    OrderedMap<std::string, float> pending;
    for (const Ref<Item>& stack : sellInventory->Data()->GetInventory()) {
        const Ref<TownVendorProductInfo> info = tier->GetTownVendorProductInfo(stack->id);
        if (!info || vendor->soldItemsWithHappinessThisWeek.Get(stack->id) >= info->itemCount) continue;
        pending.GetOrAdd(stack->id) += static_cast<float>(stack->Count());
    }
    for (const Ref<Item>& stack : buyInventory->Data()->GetInventory()) {
        if (!tier->GetTownVendorProductInfo(stack->id)) continue;
        // Taking back the same goods cancels them: 4 sold and 3 bought leave 1 that counts. A
        // result of zero or less is skipped below.
        pending.GetOrAdd(stack->id) -= static_cast<float>(stack->Count());
    }
    float sum = 0;
    for (int index = 0; index < pending.Count(); ++index) {
        const std::string& itemId = pending.KeyAt(index);
        const float units = pending.ValueAt(index);
        if (units <= 0) continue;
        const Ref<TownVendorProductInfo> info = tier->GetTownVendorProductInfo(itemId);
        const int soldThisWeek = Math::ToInt(vendor->soldItemsWithHappinessThisWeek.Get(itemId));
        // Only units within the weekly quota count: with a quota of 5, 3 already sold and 4
        // pending, 2 units count, and at 0.5 each they add 1.0.
        sum += info->perOne * static_cast<float>(std::min(Math::ToInt(units), info->itemCount - soldThisWeek));
    }
    // What is left of the vendor's weekly cap limits the sum: with a cap of 10 and 9.5 used, a sum
    // of 1.0 yields 0.5.
    const float remaining = std::max(0.0f, tier->happinessCap->EvaluateFloat() - vendor->usedHappinessThisWeek);
    return std::clamp(sum, 0.0f, remaining);
}

int Trading::GetPendingHappinessSoldCount(const std::string& itemId) const {
    if (itemId.empty() || !sellInventory || !buyInventory) return 0;
    return sellInventory->Data()->GetTotalCountInInventory(itemId) -
           buyInventory->Data()->GetTotalCountInInventory(itemId);
}

bool Trading::IsDealEmpty() const {
    const bool nothingSold = !sellInventory || sellInventory->Data()->IsInventoryEmpty();
    const bool nothingBought = !buyInventory || buyInventory->Data()->IsInventoryEmpty();
    return nothingSold && nothingBought;
}

bool Trading::CanPlayerInventoryAcceptBuyItems() const {
    const Ref<Inventory> player = PlayerInventory();
    return player && buyInventory && player->CanAddItemsToInventory(buyInventory);
}

bool Trading::EnoughMoney() const {
    const Ref<Vendor> vendor = GetTradedVendor();
    if (!vendor) return false;
    const float total = static_cast<float>(GetTotalDealPrice());
    // A total of -30 needs at least 30 in the player's purse; a total of 50 needs at least 50 in
    // the vendor's.
    return total + static_cast<float>(PlayerMoney()) >= 0 && static_cast<float>(vendor->curMoney) - total >= 0;
}

bool Trading::EnoughHappiness() const { return GetTotalDealHappiness() >= 0; }

bool Trading::CanAcceptDeal() const {
    const Ref<Inventory> stock = VendorStock();
    return CanPlayerInventoryAcceptBuyItems() && stock && stock->CanAddItemsToInventory(sellInventory) &&
           EnoughMoney() && EnoughHappiness();
}

void Trading::DoAcceptDeal() {
    // Passing this test also means that the vendor, his stock and the buy basket exist, which the
    // code below relies on.
    if (!CanAcceptDeal()) return;
    const Ref<Vendor> vendor = GetTradedVendor();
    const Ref<VendorTierData> tier = vendor->CurrentTierData();
    // Both totals are taken before anything moves, because they are worked out from the stock, the
    // baskets and the weekly counters that the steps below change.
    const int total = GetTotalDealPrice();
    const float happiness = GetTotalDealHappiness();
    SetPlayerMoney(PlayerMoney() + total);

    float budget = happiness;
    for (const Ref<Item>& stack : sellInventory->Data()->GetInventory().Snapshot()) {
        if (const Ref<ItemDef> definition = stack->Definition()) EvaluateOnStack(definition->expressionsOnSell, stack);
        const Ref<TownVendorProductInfo> info = tier ? tier->GetTownVendorProductInfo(stack->id) : nullptr;
        if (!info || happiness <= 0) continue;
        // Books sold units against the weekly quota until the happiness earned is used up. A
        // happiness of 1.0 at 0.5 a unit books 2 units; 0.75 books 2 as well, since a partly
        // covered unit counts in full.
        for (int unit = 0; unit < stack->Count() && budget > 0; ++unit) {
            vendor->soldItemsWithHappinessThisWeek.Add(stack->id, 1);
            budget -= info->perOne;
        }
    }
    for (const Ref<Item>& stack : buyInventory->Data()->GetInventory().Snapshot()) {
        if (const Ref<ItemDef> definition = stack->Definition()) EvaluateOnStack(definition->expressionsOnBuy, stack);
    }
    if (happiness > 0) GrantHappiness(*vendor, happiness);
    vendor->curMoney -= total;
    SettleGoods(*vendor);
}

void Trading::GrantHappiness(Vendor& vendor, float happiness) {
    const float old = vendor.usedHappinessThisWeek;
    vendor.usedHappinessThisWeek = old + happiness;
    // Only whole points crossed are rewarded: from 2.6, a gain of 0.7 reaches 3.3 and gives 1,
    // while 2.1 plus 0.5 gives 0. The fraction stays in the weekly sum and counts toward a later
    // deal.
    const int crossed = Math::ToInt(std::trunc(old + happiness)) - Math::ToInt(std::trunc(old));
    if (crossed <= 0) return;
    const Ref<UIVendorWindowData> record = cachedWindowData;
    // A handler set on the window data takes over the reward; otherwise it is spawned at the
    // player's position.
    if (record && record->OnHappinessRewardGranted) {
        record->OnHappinessRewardGranted(crossed);
        return;
    }
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    if (player) TechPointsSpawner::CreateSpawner(player->MovablePosition(), 0, 0, 0, crossed);
}

void Trading::SettleGoods(Vendor& vendor) {
    if (!vendor.inventory->AddItemsToInventory(sellInventory->Data()->GetInventory().Snapshot())) {
        Log::Error("Can not add player's deal to vendor's inventory");
        return;
    }
    const Ref<Inventory> player = PlayerInventory();
    for (const Ref<Item>& stack : buyInventory->Data()->GetInventory().Snapshot()) {
        if (!player || !player->AddItemToInventory(Item::Copy(stack))) {
            Log::Error("Can not add vendor's deaf's item \"" + stack->id + "\" to players's inventory");
        }
    }
    // Cleared only after both transfers have read the baskets, and before the redraw, which so
    // finds an empty deal.
    sellInventory->Clear();
    buyInventory->Clear();
    Log::Message("Accepted deal!");
    Redraw();
}

void Trading::ResetDeal(bool triggerOnRedraw) {
    const Ref<Inventory> player = PlayerInventory();
    // Goods go back to the side they came from: the sell basket to the player, the buy basket to
    // the vendor's stock.
    if (sellInventory && !sellInventory->Data()->IsInventoryEmpty()) {
        if (player) player->AddItemsToInventory(sellInventory->Data()->GetInventory().Snapshot());
        sellInventory->Clear();
    }
    const Ref<Inventory> stock = VendorStock();
    if (buyInventory && !buyInventory->Data()->IsInventoryEmpty()) {
        if (stock) stock->AddItemsToInventory(buyInventory->Data()->GetInventory().Snapshot());
        buyInventory->Clear();
    }
    if (triggerOnRedraw) Redraw();
}

std::string Trading::FormatMoney(int value, bool printZero, std::string_view delimiter, GameResIconType iconType) {
    // Wide enough that the smallest int has a magnitude.
    const int64_t amount = std::llabs(static_cast<int64_t>(value));
    // An amount of 12345 splits into 1 gold, 23 silver and 45 bronze.
    const int64_t gold = amount / BRONZE_PER_GOLD;
    const int64_t rest = amount % BRONZE_PER_GOLD;
    const int64_t silver = rest / BRONZE_PER_SILVER;
    const int64_t bronze = rest % BRONZE_PER_SILVER;

    std::string text = value < 0 ? "-" : "";
    if (gold > 0) text += MoneyIcon("gld", iconType) + Format("{0}", gold);
    // A delimiter stands only between printed parts: 10005 has no silver, so a single one
    // separates 1 gold from 5 bronze.
    if (gold >= 1 && (silver > 0 || bronze > 0)) text += delimiter;
    if (silver > 0) text += MoneyIcon("slv", iconType) + Format("{0}", silver);
    if (bronze > 0 && silver > 0) text += delimiter;
    if (bronze > 0) text += MoneyIcon("brz", iconType) + Format("{0}", bronze);
    // The text is still empty only for an amount of zero; without printZero the result stays
    // empty.
    if (text.empty() && printZero) text = MoneyIcon("brz", iconType) + "0";
    return text;
}

}  // namespace hollowmere
