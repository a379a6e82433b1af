/*
 * Keeps a vendor's stock, money, tier and orders, derives prices from how full the stock is, and
 * evens the stock out with a bank at the end of the day. Prices and purchase counts both start
 * from the base count, which is the product's own number plus the player's modifier for that item.
 * The daily trade takes one snapshot of the stock, turns it into a sales map and a shopping list,
 * sells, and then buys with whatever money there is. Most lookups go through the current tier, so
 * a change of curTier changes prices, listed products and happiness limits together.
 */
#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/VendorDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/player/PlayerData.h"
#include "game/town/VendorSystem.h"
#include "game/town/VendorTierData.h"

namespace hollowmere {

namespace {

// Rounds to the nearest integer, halves to the even one; the float is widened first.
int RoundHalfToEven(float value) { return Math::ToInt(std::nearbyint(static_cast<double>(value))); }

// The player's resource of an item, such as "plank_base_count_global_mod". The end of day asks for one per product,
// so the name is put together in one buffer, not in a new string each time.
int PlayerItemResource(std::string_view itemId, std::string_view suffix) {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    // Both modifiers are added to a base value, so 0 without a player leaves that value as it is.
    if (!player) return 0;
    // Keeps its capacity between calls, and each call overwrites the text. No view of it may be
    // held past the lookup, and two threads must not be in here at once.
    static std::string name;
    name.assign(itemId);
    name.append(suffix);
    return player->GetResInt(name);
}

Ref<ItemDef> ItemDefinition(std::string_view itemId) { return GameBalance::Me()->GetDataOrNull<ItemDef>(itemId); }

// What the bank trade knows of one id: the tier's product of it, the units in stock with those in its bags, and
// whether a stack of it lies in the stock itself rather than only in a bag. It points into the tier and the stock,
// which must not change while it is read.
struct StockLine {
    std::string_view id;
    int firstSeen = 0;  // the tier's products come first, then the stock's stacks in the order they stand
    const VendorProductData* product = nullptr;
    int units = 0;
    bool onShelf = false;
};

// One line for each id, merged from one line for each product, stack and bag entry.
std::vector<StockLine> MergeById(std::vector<StockLine> sightings) {
    // Sorting by id puts equal ids side by side, and firstSeen as the second key puts the earliest
    // sighting at the head of its run. The merged line starts as a copy of that head and so
    // inherits the smallest position. Example: plank as product 0, as a stack of 5 at position 2
    // and as 3 in a bag at position 6 becomes one line with firstSeen 0, 8 units and onShelf true.
    std::sort(sightings.begin(), sightings.end(), [](const StockLine& a, const StockLine& b) {
        return std::tie(a.id, a.firstSeen) < std::tie(b.id, b.firstSeen);
    });
    std::vector<StockLine> lines;
    lines.reserve(sightings.size());
    for (const StockLine& sighting : sightings) {
        if (lines.empty() || lines.back().id != sighting.id) {
            lines.push_back(sighting);
            continue;
        }
        StockLine& line = lines.back();
        if (!line.product) line.product = sighting.product;
        line.units += sighting.units;
        line.onShelf = line.onShelf || sighting.onShelf;
    }
    // Puts the lines back in sighting order, which the sort by id destroyed. BuyFromBank spends
    // money in this order, so it decides who gets the last coins.
    std::sort(lines.begin(), lines.end(),
              [](const StockLine& a, const StockLine& b) { return a.firstSeen < b.firstSeen; });
    return lines;
}

// The ids the bank trade looks at, each once: the tier's products first, then the stock's own stacks in the order
// they first appear. An id found only in a bag is counted, but not looked at.
std::vector<StockLine> StockLines(const VendorTierData& tier, const Item& stock) {
    std::vector<StockLine> sightings;
    sightings.reserve(tier.vendorProducts.Count() + stock.InventoryCount());
    for (const Ref<VendorProductData>& product : tier.vendorProducts) {
        // The list's size before the push serves as the position, so it rises across all three
        // loops. A product starts with 0 units, which gives a sold-out product a line of its own
        // and lets it be restocked.
        sightings.push_back({product->itemId, static_cast<int>(sightings.size()), product.Get()});
    }
    for (const Ref<Item>& stack : stock.GetInventory()) {
        sightings.push_back({stack->id, static_cast<int>(sightings.size()), nullptr, stack->Count(), true});
    }
    for (const Ref<Item>& stack : stock.GetInventory()) {
        // Bags are opened one level deep. The bag itself was already counted as a stack in the
        // loop above.
        if (!stack->IsBag()) continue;
        for (const Ref<Item>& inner : stack->GetInventory()) {
            // onShelf stays false here, so an id seen only in bags can be told apart later.
            sightings.push_back({inner->id, static_cast<int>(sightings.size()), nullptr, inner->Count()});
        }
    }
    return MergeById(std::move(sightings));
}

}  // namespace

REFLECT(Vendor, DefinitionLink) {
    FIELD(inventory);
    FIELD(curMoney);
    FIELD(curTier);
    FIELD(usedHappinessThisWeek);
    FIELD(soldItemsWithHappinessThisWeek);
    FIELD(orders);
}

// An item being bought from the bank. Each unit moves from remaining to bought, so their sum stays
// at the amount first wanted.
struct Vendor::Purchase {
    Ref<ItemDef> item;
    int remaining = 0;
    int bought = 0;
};

// Creates the stock before looking up the definition, so even a vendor without one has an empty
// inventory to work with; it then keeps tier 1 and no money. curTier has to be set before
// CurrentTierData is asked, or the wrong tier's products would be stocked.
void Vendor::Construct(std::string vendorId, float globalCountModifier) {
    DefinitionLink::Construct(std::move(vendorId));
    inventory = New<Inventory>();
    inventory->Construct(Inventory::INVENTORY_ITEM_NAME, 0, true);
    const Ref<VendorDef> definition = Definition();
    if (!definition) return;
    curTier = definition->startTier;
    curMoney = definition->startMoney;
    if (const Ref<VendorTierData> tier = CurrentTierData()) {
        for (const Ref<VendorProductData>& product : tier->vendorProducts) {
            // The starting stock uses the product's plain base count, without the player's
            // modifier. AddStock drops a sum of zero or less.
            AddStock(product->itemId, Math::ToInt(globalCountModifier) + product->baseCount);
        }
    }
    // Tiers count from 1 and the list from 0. An id listed in several tiers keeps the lowest one,
    // because TryAddMissingOrder refuses the repeat: listed in tiers 2 and 4, it stays at 2.
    for (int tierNumber = 1; tierNumber <= definition->tierDataList.Count(); ++tierNumber) {
        for (const std::string& orderId : definition->tierDataList[tierNumber - 1]->orders) {
            TryAddMissingOrder(orderId, tierNumber);
        }
    }
}

void Vendor::AddStock(const std::string& itemId, int count) {
    if (itemId.empty() || count <= 0) return;
    const Ref<Item> stack = New<Item>();
    stack->Construct(itemId, count);
    inventory->AddItemToInventory(stack);
}

Ref<VendorTierData> Vendor::CurrentTierData() const {
    const Ref<VendorDef> definition = Definition();
    if (!definition || curTier < 1 || curTier > definition->tierDataList.Count()) return nullptr;
    return definition->tierDataList[curTier - 1];
}

Ref<VendorTierData> Vendor::NextTierData() const {
    const Ref<VendorDef> definition = Definition();
    // As tiers count from 1, curTier itself is the index of the following one. With four tiers,
    // tier 3 gives index 3 and tier 4 gives none.
    if (!definition || curTier < 0 || curTier >= definition->tierDataList.Count()) return nullptr;
    return definition->tierDataList[curTier];
}

// Adds the product's price modifier and the player's global one to the item's base price, then
// lifts anything below 2 to 1. A static-cost item skips both modifiers and the floor, and an item
// without a definition costs 1.
int Vendor::CurBasePrice(const VendorProductData& product) const {
    const Ref<ItemDef> item = product.Definition();
    if (!item) return 1;
    if (item->isStaticCost) return item->basePrice;
    const int price = item->basePrice + product.priceMod + PlayerItemResource(product.itemId, "_base_price_global_mod");
    return price >= 2 ? price : 1;
}

int Vendor::CurBaseCount(const VendorProductData& product) const {
    return CurBaseCount(product, PlayerItemResource(product.itemId, "_base_count_global_mod"));
}

int Vendor::CurBaseCount(const VendorProductData& product, int modifier) { return modifier + product.baseCount; }

int Vendor::CurPrice(std::string_view itemId, bool buy, int itemsCount) const {
    const Ref<VendorTierData> tier = CurrentTierData();
    return CurPrice(tier ? tier->GetProduct(itemId) : nullptr, buy, itemsCount);
}

int Vendor::CurPrice(const Ref<VendorProductData>& product, bool buy, int itemsCount) const {
    if (!product) return 0;
    const Ref<ItemDef> item = product->Definition();
    if (item && item->isStaticCost) return item->basePrice;
    // Rounding happens once, on the finished price, and may reach 0, hence the floor. Base price
    // 1, base count 10 and 100 in stock give about 0.32, which rounds to 0 and is sold for 1.
    return std::max(1, RoundHalfToEven(CurPriceFloat(product, buy, itemsCount)));
}

float Vendor::CurPriceFloat(std::string_view itemId, bool buy, int itemsCount) const {
    const Ref<VendorTierData> tier = CurrentTierData();
    return CurPriceFloat(tier ? tier->GetProduct(itemId) : nullptr, buy, itemsCount);
}

// Scales the base price by the square root of base count over stock, so scarce goods cost more and
// plentiful ones less. With base price 10 and base count 20, a stock of 5 gives sqrt(4) * 10 = 20,
// and a stock of 80 gives 5. The player gets three quarters when selling: 15 and 3.75. Static-cost
// items return earlier, so that discount does not touch them.
float Vendor::CurPriceFloat(const Ref<VendorProductData>& product, bool buy, int itemsCount) const {
    if (!product) return 0;
    const Ref<ItemDef> item = product->Definition();
    if (item && item->isStaticCost) return static_cast<float>(item->basePrice);
    int count = itemsCount == 0 ? CurCount(*product) : itemsCount;
    // An empty stock is priced like a single unit, which also keeps the division below away from
    // zero.
    if (count <= 1) count = 1;
    // A negative base count has no root: such a product costs the floor of 1.
    const float ratio = static_cast<float>(CurBaseCount(*product)) / static_cast<float>(count);
    // Written as a negation so that a ratio that is not a number ends here too, along with zero
    // and negative ones.
    if (!(ratio > 0)) return 1;
    float price = std::sqrt(ratio) * static_cast<float>(CurBasePrice(*product));
    if (!buy) price = SELL_TO_VENDOR_DISCOUNT * price;
    return price > 0 ? price : 1;
}

int Vendor::CurCount(const VendorProductData& product) const { return CurCount(product.itemId); }

int Vendor::CurCount(std::string_view itemId) const {
    return inventory ? inventory->Data()->GetTotalCountInInventory(itemId) : 0;
}

bool Vendor::CanSellItemToPlayer(const Ref<ItemDef>& itemDef) const {
    const Ref<VendorTierData> tier = CurrentTierData();
    return itemDef && tier && tier->HasProduct(itemDef->id) && tier->IsSellingProduct(itemDef->id);
}

bool Vendor::CanBuyItemFromPlayer(const Ref<ItemDef>& itemDef) const {
    const Ref<VendorTierData> tier = CurrentTierData();
    return itemDef && tier && tier->HasProduct(itemDef->id) && tier->IsBuyingProduct(itemDef->id);
}

// Works from the item's plain base price, so neither stock nor modifiers move it: base price 10
// brings 11 here and costs 9 in PriceWhenBuyingFromBank.
int Vendor::PriceWhenSellingToBank(int basePrice) {
    return RoundHalfToEven(static_cast<float>(basePrice) * BANK_SELL_PRICE_MULTIPLIER);
}

int Vendor::PriceWhenBuyingFromBank(int basePrice) {
    return RoundHalfToEven(static_cast<float>(basePrice) * BANK_BUY_PRICE_MULTIPLIER);
}

// Static-cost items return to the base count in one step, others by a share of it. With base count
// 20, a stock of 10 or less buys 6 and one of 30 or more sells 6. Between those edges the share
// shrinks with the squared distance from the base: 15 in stock gives 0.0625 * 0.7 * 20 = 0.875,
// rounded up to 1.
int Vendor::CalcPurchaseCountAtTheEndOfDay(int curCount, int curBaseCount, bool isStaticCost) {
    if (curCount == curBaseCount || isStaticCost) return curBaseCount - curCount;
    // Without a base count there is no ratio to form, so a fifth of the stock leaves each day.
    // Rounding down makes that at least one unit: 3 in stock gives -0.6, so one is sold.
    if (curBaseCount == 0) return Math::ToInt(std::floor(static_cast<float>(curCount) * -0.2f));
    const float ratio = static_cast<float>(curCount) / static_cast<float>(curBaseCount);
    const float base = static_cast<float>(curBaseCount);
    if (ratio <= 0.5f) return RoundHalfToEven(base * END_OF_DAY_EDGE_FRACTION);
    if (ratio >= 1.5f) return RoundHalfToEven(base * -END_OF_DAY_EDGE_FRACTION);
    const float curve = (ratio * ratio - (ratio + ratio)) + 1;
    // Rounding away from zero, here and in the next case, makes a small gap still move one unit,
    // so the stock does not stall just short of its base count.
    if (ratio < 1) return Math::ToInt(std::ceil(curve * END_OF_DAY_CURVE_FRACTION * base));
    if (ratio > 1) return Math::ToInt(std::floor(curve * -END_OF_DAY_CURVE_FRACTION * base));
    return 0;
}

void Vendor::OnEndOfDay() { TradeWithBank(); }

void Vendor::TradeWithBank() {
    // Without a current tier the whole day is skipped, the daily income included.
    const Ref<VendorTierData> tier = CurrentTierData();
    if (!tier) return;
    if (!inventory) {
        inventory = New<Inventory>();
        inventory->Construct(Inventory::INVENTORY_ITEM_NAME, 0, true);
    }
    curMoney += tier->dailyMoneyIncome;
    Log::Message("#economy# TradeWithBank:[" + id + "]");

    // Counted once up front: only this pass changes the stock, and each id is looked at once.
    OrderedMap<std::string, int> sales;
    const std::vector<StockLine> lines = StockLines(*tier, *inventory->Data());
    List<Purchase> shoppingList;
    shoppingList.Reserve(static_cast<int>(lines.size()));
    for (const StockLine& line : lines) {
        // Lines that come only from a bag take no part. Units in bags still count towards an id
        // that is a product or stands on the shelf.
        if (!line.product && !line.onShelf) continue;
        const Ref<ItemDef> item = ItemDefinition(line.id);
        if (!item) continue;
        // An id the tier does not list aims at 0, so leftovers from elsewhere are sold off bit by
        // bit, or all at once if their cost is static.
        const int baseCount = line.product ? CurBaseCount(*line.product) : 0;
        const int wanted = CalcPurchaseCountAtTheEndOfDay(line.units, baseCount, item->isStaticCost);
        if (wanted > 0) shoppingList.Add({item, wanted});
        if (wanted < 0) sales.Set(line.id, -wanted);
    }
    // Selling comes first so that its income can pay for the purchases. It also changes the stock
    // that the lines point into, so from here on only the copied ids and the item references may
    // be used.
    SellToBank(sales);
    BuyFromBank(shoppingList);
}

// Each unit brings the bank's price; all the units go in one removal.
void Vendor::SellToBank(const OrderedMap<std::string, int>& unitsById) {
    if (unitsById.IsEmpty()) return;
    // Pays for the units that were really removed, not for those asked for.
    const OrderedMap<std::string, int> sold = Item::SumById(inventory->RemoveItemsById(unitsById));
    for (const auto& [itemId, units] : sold) {
        if (const Ref<ItemDef> item = ItemDefinition(itemId))
            curMoney += units * PriceWhenSellingToBank(item->basePrice);
    }
}

// Goes round the list one unit at a time, so a short purse is spread over many goods instead of
// being spent on the first. With 20 coins, two units wanted at 9 and three at 4, the passes buy
// one of each, then one more at 4, and stop with 3 left. Each pass that buys lowers some remaining
// count, so the loop ends.
void Vendor::BuyFromBank(List<Purchase>& shoppingList) {
    bool boughtAny = true;
    while (boughtAny) {
        boughtAny = false;
        for (int index = 0; index < shoppingList.Count(); ++index) {
            Purchase& purchase = shoppingList[index];
            const int price = PriceWhenBuyingFromBank(purchase.item->basePrice);
            // Skips rather than stops: a cheaper item further down may still be affordable.
            if (purchase.remaining <= 0 || price > curMoney) continue;
            --purchase.remaining;
            ++purchase.bought;
            curMoney -= price;
            boughtAny = true;
        }
    }
    OrderedMap<std::string, int> bought;
    for (const Purchase& purchase : shoppingList) {
        if (purchase.bought > 0) bought.Set(purchase.item->id, purchase.bought);
    }
    if (!bought.IsEmpty()) inventory->AddItemsById(bought);
}

bool Vendor::HasHappinessForItem(const std::string& itemId, int extraSoldCount, float extraUsedHappiness) const {
    if (itemId.empty()) return false;
    const Ref<VendorTierData> tier = CurrentTierData();
    const Ref<TownVendorProductInfo> info = tier ? tier->GetTownVendorProductInfo(itemId) : nullptr;
    if (!info) return false;
    // Negative extras are raised to 0, here and below, so a pending deal can only use up the
    // allowance. Any rest above zero is enough, however much the next piece would pay out.
    const float left = tier->happinessCap->EvaluateFloat() - usedHappinessThisWeek - std::max(0.0f, extraUsedHappiness);
    if (left <= 0) return false;
    const int soldThisWeek = Math::ToInt(std::trunc(soldItemsWithHappinessThisWeek.Get(itemId)));
    // Strictly below the limit, as the question is about one more piece. With an itemCount of 5,
    // four sold still passes, while three sold plus two pending does not.
    return soldThisWeek + std::max(0, extraSoldCount) < info->itemCount;
}

// Adds the current tier's level-up cost to the worth of the next tier's full base stock. A cost of
// 500 and one product of 20 units at 5 make 600. At the last tier only the cost remains.
int Vendor::NeedCapitalForLevelUp() const {
    const Ref<VendorTierData> current = CurrentTierData();
    const Ref<VendorTierData> next = NextTierData();
    int need = current ? current->levelupCosts : 0;
    if (!next) return need;
    for (const Ref<VendorProductData>& product : next->vendorProducts) {
        need += CurBaseCount(*product) * CurBasePrice(*product);
    }
    return need;
}

int Vendor::CurCapital() const {
    int capital = curMoney;
    const Ref<VendorTierData> tier = CurrentTierData();
    if (!inventory) return capital;
    for (const Ref<Item>& stack : inventory->Data()->GetInventory()) {
        Ref<VendorProductData> product = tier ? tier->GetProduct(stack->id) : nullptr;
        if (!product) {
            product = New<VendorProductData>();
            product->itemId = stack->id;
        }
        capital += CurBaseCount(*product) * CurBasePrice(*product);
    }
    return capital;
}

void Vendor::ForceLevelUp() {
    const Ref<VendorDef> definition = Definition();
    if (!definition || curTier >= definition->tierDataList.Count()) return;
    // Must be read before curTier rises, since it combines the cost of the tier being left with
    // the products of the one being entered.
    const int need = NeedCapitalForLevelUp();
    ++curTier;
    soldItemsWithHappinessThisWeek = GameRes();
    usedHappinessThisWeek = 0;
    // Runs before CurCapital, which walks the stacks in stock and so has to find the new products
    // there.
    AddMissingCurrentTierProductsToInventory();
    const int capital = CurCapital();
    // Only ever adds money: a need of 600 against a capital of 450 pays in 150, and a richer
    // vendor keeps its surplus.
    if (capital < need) curMoney += need - capital;
}

int Vendor::AddMissingCurrentTierProductsToInventory() {
    const Ref<VendorTierData> tier = CurrentTierData();
    if (!inventory || !tier) return 0;
    int added = 0;
    for (const Ref<VendorProductData>& product : tier->vendorProducts) {
        if (product->itemId.empty() || !product->Definition()) continue;
        // Fills up to the base count and never takes away: 8 held of 20 adds 12, and 25 held adds
        // nothing.
        const int missing = CurBaseCount(*product) - CurCount(*product);
        if (missing <= 0) continue;
        const Ref<Item> stack = New<Item>();
        stack->Construct(product->itemId, missing);
        if (inventory->AddItemToInventory(stack)) added += missing;
    }
    return added;
}

// An order counts as known by its id alone, whatever tier it was added for. A linear search is
// enough to keep ids unique within this vendor.
bool Vendor::TryAddMissingOrder(const std::string& orderId, int tier) {
    if (orderId.empty()) return false;
    for (const Ref<VendorOrderData>& order : orders) {
        if (order->id == orderId) return false;
    }
    const Ref<VendorOrderData> order = New<VendorOrderData>();
    order->Construct(orderId);
    // Board slots refer to orders by this guid, so each order needs its own.
    order->guid = SGuid::NewGuid();
    order->tier = tier;
    orders.Add(order);
    return true;
}

}  // namespace hollowmere
