/*
 * Tests the economy of a single vendor on a small balance table, without a game world: trade with
 * the bank, prices, tiers, weekly happiness and orders. At the end of a day a vendor gets its
 * income, sells its surplus to the bank and buys what it is short of, and the tests account for
 * this down to the last coin. Some vendors are put together by hand to fix their purse and stock,
 * others go through Construct, which reads the start from their def. The vendor system finds
 * vendors by id and passes the end of the day on to them.
 */
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/town/VendorSystem.h"
#include "support/game/BalanceTest.h"

namespace hollowmere {
namespace {

// Some rows exist for edge cases. Wax has a negative priceMod and baseCount to reach the lower
// limits, flour_for_bread is listed in both of the grocer's tiers, and the pouch accepts only the
// group small, to which twine belongs but flour does not.
constexpr std::string_view BALANCE = R"(
constDefs:
  - {id: day_pride, intValue: 1}
itemDefs:
  - {id: inventory}
  - {id: flour, stackCount: 100, basePrice: 10}
  - {id: coal, stackCount: 100, basePrice: 5}
  - {id: relic, stackCount: 100, basePrice: 25, isStaticCost: true}
  - {id: salt, stackCount: 100, basePrice: 20}
  - {id: wax, stackCount: 100, basePrice: 1}
  - {id: twine, stackCount: 4, basePrice: 3, itemGroupIds: [small]}
  - {id: knife, basePrice: 6}
  - {id: pouch, type: Bag, bagSizeX: 2, bagSizeY: 1, bagItemGroups: [small], basePrice: 8}
vendorOrderDefs: [{id: flour_for_bread, itemId: flour, count: 5}, {id: more_salt, itemId: salt, count: 3}]
vendorDefs:
  - id: pedlar
    tierDataList:
      - {dailyMoneyIncome: 20, vendorProducts: [{itemId: flour, baseCount: 10}, {itemId: coal, baseCount: 10}]}
  - id: grocer
    startTier: 1
    startMoney: 50
    tierDataList:
      - levelupCosts: 100
        orders: [flour_for_bread]
        happinessCap: 2
        vendorProducts: [{itemId: salt, baseCount: 10}, {itemId: relic, baseCount: 2}, {itemId: wax, priceMod: -5, baseCount: -3}]
        townVendorProductInfos: [{itemId: salt, itemCount: 3, perOne: 0.5}]
      - orders: [more_salt, flour_for_bread]
        vendorProducts: [{itemId: salt, baseCount: 10}, {itemId: flour, baseCount: 4}]
  - id: stallholder
    tierDataList:
      - {vendorProducts: [{itemId: twine, baseCount: 20}, {itemId: flour, baseCount: 10}, {itemId: pouch, baseCount: 1}]}
  - id: cutler
    tierDataList: [{vendorProducts: [{itemId: knife, baseCount: 10}]}]
)";

class VendorSystemTest : public BalanceTest {
protected:
    void SetUp() override { UseBalance(BALANCE); }

    // Sets the fields directly instead of calling Construct, so the vendor has exactly the money
    // and stock given and no orders. The vendorId selects the def whose tier OnEndOfDay trades by.
    static Ref<Vendor> Pedlar(int money, std::initializer_list<std::pair<std::string, int>> stock,
                              std::string vendorId = "pedlar") {
        const Ref<Vendor> vendor = New<Vendor>();
        vendor->id = std::move(vendorId);
        vendor->curMoney = money;
        vendor->inventory = New<Inventory>();
        vendor->inventory->Construct(Inventory::INVENTORY_ITEM_NAME, 0, true);
        for (const auto& [itemId, count] : stock) {
            const Ref<Item> stack = New<Item>();
            stack->Construct(itemId, count);
            vendor->inventory->AddItemToInventory(stack);
        }
        return vendor;
    }
};

TEST_F(VendorSystemTest, TheStockIsPulledTowardsItsBaseCountHarderTheFurtherItStrays) {
    // Positive numbers are bought and negative ones sold. With a base count of 10 the pull reaches
    // 3 at a distance of five and stays there, even with 30 too many. Items of static cost go the
    // whole way at once: 2 of 10 buys 8, and 4 of 0 sells all 4.
    const struct {
        int stock;
        int baseCount;
        bool isStaticCost;
        int purchase;
    } cases[] = {
        {0, 10, false, 3},   {5, 10, false, 3},   {6, 10, false, 2},   {8, 10, false, 1},   {9, 10, false, 1},
        {10, 10, false, 0},  {11, 10, false, -1}, {12, 10, false, -1}, {14, 10, false, -2}, {15, 10, false, -3},
        {40, 10, false, -3}, {0, 5, false, 2},    {0, 15, false, 4},   {3, 0, false, -1},   {7, 0, false, -2},
        {4, 0, true, -4},    {2, 10, true, 8},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(Vendor::CalcPurchaseCountAtTheEndOfDay(each.stock, each.baseCount, each.isStaticCost), each.purchase)
            << each.stock << " of " << each.baseCount;
    }
}

TEST_F(VendorSystemTest, TheBankPaysAboveAndSellsBelowTheBasePrice) {
    // The prices fit a tenth above or below the base price, with halves going to the even number:
    // 5 gives 5.5 and 4.5, which become 6 and 4, and 25 gives 27.5 and 22.5, which become 28 and
    // 22.
    const struct {
        int basePrice;
        int sellingToBank;
        int buyingFromBank;
    } cases[] = {{5, 6, 4}, {25, 28, 22}, {45, 50, 40}};
    for (const auto& each : cases) {
        EXPECT_EQ(Vendor::PriceWhenSellingToBank(each.basePrice), each.sellingToBank) << each.basePrice;
        EXPECT_EQ(Vendor::PriceWhenBuyingFromBank(each.basePrice), each.buyingFromBank) << each.basePrice;
    }
}

TEST_F(VendorSystemTest, AShortPurseIsSpreadOneUnitAtATimeOverTheProducts) {
    const Ref<Vendor> vendor = Pedlar(0, {});

    // The money runs 20 - 9 = 11 for a flour, then 11 - 4 = 7 for a coal. Another flour is too
    // dear now, but a second coal still fits and leaves 3. Buying all the flour first would have
    // left only one coal's worth of choice less, so the turns matter for the result.
    vendor->OnEndOfDay();

    // The day's 20 buy flour at 9 and coal at 4 in turns, until the next unit of neither is affordable.
    EXPECT_EQ(vendor->CurCount("flour"), 1);
    EXPECT_EQ(vendor->CurCount("coal"), 2);
    EXPECT_EQ(vendor->curMoney, 3);
}

TEST_F(VendorSystemTest, WhatTheTierDoesNotStockIsSoldOffAndTheMoneyBuysWhatIsShort) {
    const Ref<Vendor> vendor = Pedlar(0, {{"flour", 20}, {"coal", 10}, {"relic", 2}});

    // Twice the base count of flour sells three at 11, and the coal is exactly at its base count
    // and stays. The pedlar's tier has no relic, so its base count is zero, and as an item of
    // static cost both pieces go at once for 28 each. The day's income of 20 comes on top.
    vendor->OnEndOfDay();

    EXPECT_EQ(vendor->CurCount("flour"), 17);
    EXPECT_EQ(vendor->CurCount("coal"), 10);
    EXPECT_EQ(vendor->CurCount("relic"), 0);
    EXPECT_EQ(vendor->curMoney, 20 + 3 * 11 + 2 * 28);
}

// The stock's entries in order, a bag's own in brackets.
std::string Describe(const Item& container) {
    std::string text;
    for (const Ref<Item>& entry : container.GetInventory()) {
        text += entry->ToString();
        // Bags are described recursively, so a single string fixes the order of the stacks, their
        // sizes and what lies in which bag.
        if (entry->IsBag()) text += "[" + Describe(*entry) + "]";
        text += " ";
    }
    return text;
}

TEST_F(VendorSystemTest, TheBankTradeLeavesFullStacksAndBagsAsItAlwaysHas) {
    // The purses can be checked by hand. In the first case 40 + 3 * 11 for flour + 6 for one coal
    // - 6 * 3 for twine leaves 61. In the second, 40 + 6 for one coal - 3 * 9 for flour - 6 * 3
    // for twine leaves 1. Coal is no product of this vendor, but without a static cost only one of
    // the five is sold.
    const struct {
        std::initializer_list<std::pair<std::string, int>> stock;
        int twineInPouch;
        const char* stockAfter;
        int moneyAfter;
    } cases[] = {
        // Full stacks of twine, and a new one; flour and coal sold.
        {{{"twine", 10}, {"flour", 30}, {"coal", 5}}, 0, "flour=27 coal=4 twine=4 twine=4 twine=4 twine=4 ", 61},
        // The pouch's twine is topped up and given a second stack there; the pouch refuses the flour bought.
        {{{"twine", 4}, {"pouch", 1}, {"flour", 3}, {"coal", 5}},
         3,
         "flour=6 coal=4 twine=4 twine=1 pouch=1[twine=4 twine=4 ] ",
         1},
    };
    for (const auto& each : cases) {
        const Ref<Vendor> vendor = Pedlar(40, each.stock, "stallholder");
        if (each.twineInPouch > 0) {
            const Ref<Item> pouch = vendor->inventory->GetItemById("pouch");
            // The pouch has two slots for stacks of four. Of the six twine bought, one completes
            // the three placed here, four fill the second slot and the last one starts a new stack
            // outside the bag.
            Inventory::GetInventoryFromBag(pouch, vendor->inventory)
                ->AddItemToInventory(New<Item>("twine", each.twineInPouch));
        }
        vendor->OnEndOfDay();
        EXPECT_EQ(Describe(*vendor->inventory->Data()), each.stockAfter);
        EXPECT_EQ(vendor->curMoney, each.moneyAfter);
    }
}

TEST_F(VendorSystemTest, AVendorGetsEveryKnifeItPaysFor) {
    const Ref<Vendor> vendor = Pedlar(100, {}, "cutler");

    vendor->OnEndOfDay();

    // None of ten in stock: three are bought, at 5 apiece, though a knife goes in one piece at a time.
    EXPECT_EQ(vendor->CurCount("knife"), 3);
    EXPECT_EQ(vendor->curMoney, 100 - 3 * 5);
}

// The last coin goes too: a purse of exactly a knife's price buys that knife.
TEST_F(VendorSystemTest, APurseBuysUpToItsLastCoin) {
    // The cutler has no daily income, so these purses are all there is to spend. With 14 two
    // knives at 5 are bought and 4 remains, which is short of a third; with 15 the third is bought
    // as well and nothing remains.
    const struct {
        int money;
        int knives;
        int left;
    } cases[] = {{15, 3, 0}, {14, 2, 4}, {4, 0, 4}};
    for (const auto& [money, knives, left] : cases) {
        const Ref<Vendor> vendor = Pedlar(money, {}, "cutler");
        vendor->OnEndOfDay();
        EXPECT_EQ(vendor->CurCount("knife"), knives) << "with " << money;
        EXPECT_EQ(vendor->curMoney, left) << "with " << money;
    }
}

TEST_F(VendorSystemTest, AVendorTheBalanceNoLongerHasIsLeftAlone) {
    const Ref<Vendor> vendor = Pedlar(7, {{"flour", 30}});
    // No def has this id, so there is no tier to trade by. The 30 flour would otherwise be a
    // surplus to sell, which makes the unchanged stock a real check.
    vendor->id = "gone";

    vendor->OnEndOfDay();

    EXPECT_EQ(vendor->CurCount("flour"), 30);
    EXPECT_EQ(vendor->curMoney, 7);
}

TEST_F(VendorSystemTest, RenewableOrdersOpenAgainOnlyWhenTheNewDayIsPrideDay) {
    const Ref<VendorSystem> system = New<VendorSystem>();
    const Ref<Vendor> vendor = Pedlar(0, {});
    const Ref<VendorOrderData> order = New<VendorOrderData>();
    vendor->orders.Add(order);
    system->vendors.Add(vendor);

    // The number passed in is the day that begins, and day_pride is 1 in a week of six days. Days
    // 1 and 7 therefore reopen the order, while 2 and 6 leave it finished. The flag is set again
    // before each call because an earlier day may have cleared it.
    for (const int day : {2, 6, 1, 7}) {
        order->isFinishedThisWeek = true;
        system->UpdateSystemAtTheEndOfDay(day);
        EXPECT_EQ(order->isFinishedThisWeek, day % 6 != 1) << day;
    }
    // Shows that the system also ran the vendor's own end of day: it began with nothing and can
    // have gained money or flour only there.
    EXPECT_GT(vendor->curMoney + vendor->CurCount("flour"), 0);
}

TEST_F(VendorSystemTest, ANewVendorStartsWithItsTierStockMoneyAndEveryTiersOrders) {
    const Ref<Vendor> grocer = New<Vendor>();
    grocer->Construct("grocer", 0);

    EXPECT_EQ(grocer->curTier, 1);
    EXPECT_EQ(grocer->curMoney, 50);
    EXPECT_EQ(grocer->CurCount("salt"), 10);
    EXPECT_EQ(grocer->CurCount("relic"), 2);
    // A negative base count stocks nothing instead of a negative amount.
    EXPECT_EQ(grocer->CurCount("wax"), 0);
    // Orders of later tiers are created from the start and carry their tier. An order listed in
    // several tiers is created once, with the first of them, so flour_for_bread has tier 1 and is
    // not repeated for tier 2.
    ASSERT_EQ(grocer->orders.Count(), 2);
    EXPECT_EQ(grocer->orders[0]->id, "flour_for_bread");
    EXPECT_EQ(grocer->orders[0]->tier, 1);
    EXPECT_EQ(grocer->orders[1]->id, "more_salt");
    EXPECT_EQ(grocer->orders[1]->tier, 2);
    EXPECT_NE(grocer->orders[0]->guid, grocer->orders[1]->guid);
}

TEST_F(VendorSystemTest, APriceRisesAsTheStockFallsBelowItsBaseCount) {
    const Ref<Vendor> grocer = New<Vendor>();
    grocer->Construct("grocer", 0);
    // The buying prices of salt fit 20 * sqrt(10 / stock), cut to a whole number: a stock of 5
    // gives 28, 40 gives 10 and 1 gives 63. At the base count the vendor pays 15 for what it sells
    // at 20. The relic has a static cost, so neither the stock nor the direction changes its 25.
    const struct {
        std::string itemId;
        bool buy;
        int stock;
        int price;
    } cases[] = {
        {"salt", true, 10, 20},
        {"salt", true, 5, 28},
        {"salt", true, 40, 10},
        {"salt", false, 10, 15},
        {"salt", true, 1, 63},
        {"relic", true, 1, 25},
        {"relic", false, 50, 25},
        // Below the floors: a base price of 1 and a base count with no root both give 1.
        {"wax", true, 1, 1},
        // Not a product of the tier.
        {"flour", true, 10, 0},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(grocer->CurPrice(each.itemId, each.buy, each.stock), each.price) << each.itemId << " " << each.stock;
    }
    // No count prices at the present stock, and an empty stock like a stock of one.
    EXPECT_EQ(grocer->CurPrice("salt", true, 0), 20);
    // With no salt left, the present stock is 0, and the price has to be taken as for one piece
    // because the curve has no value at zero.
    grocer->inventory->RemoveItemById("salt");
    EXPECT_EQ(grocer->CurPrice("salt", true, 0), grocer->CurPrice("salt", true, 1));
}

TEST_F(VendorSystemTest, ALevelUpStocksTheNewProductsAndTopsTheCapitalUpToWhatItNeeded) {
    const Ref<Vendor> grocer = New<Vendor>();
    grocer->Construct("grocer", 0);
    // Some of the week's happiness is used up first, so that the level-up has something to reset.
    grocer->usedHappinessThisWeek = 1.5f;
    grocer->soldItemsWithHappinessThisWeek.Add("salt", 2);
    // 100 for leaving the tier, 10 salt at 20 and 4 flour at 10.
    const int need = 100 + 10 * 20 + 4 * 10;
    // Before the level-up the grocer is worth 50 in money, 200 in salt and 50 in relics. That is
    // 300, or 40 less than needed.
    ASSERT_EQ(grocer->NeedCapitalForLevelUp(), need);

    grocer->ForceLevelUp();

    EXPECT_EQ(grocer->curTier, 2);
    EXPECT_EQ(grocer->usedHappinessThisWeek, 0);
    EXPECT_EQ(grocer->soldItemsWithHappinessThisWeek.Get("salt"), 0);
    EXPECT_EQ(grocer->CurCount("flour"), 4);
    EXPECT_EQ(grocer->CurCapital(), need);

    const int money = grocer->curMoney;
    // The second tier is the last one, so another level-up changes neither the tier nor the money.
    grocer->ForceLevelUp();
    EXPECT_EQ(grocer->curTier, 2);
    EXPECT_EQ(grocer->curMoney, money);
}

// A stack is valued by the product's base count and not by how many pieces it holds: a stack of
// salt is worth 10 * 20.
TEST_F(VendorSystemTest, TheCapitalCountsEachStackAtItsBaseValue) {
    const Ref<Vendor> grocer = New<Vendor>();
    grocer->Construct("grocer", 0);
    grocer->curMoney = 7;
    const int oneStackOfSalt = 10 * 20;
    const int relics = 2 * 25;
    EXPECT_EQ(grocer->CurCapital(), 7 + oneStackOfSalt + relics);

    // Salt stacks to 100, so a second stack needs a full first one.
    grocer->inventory->AddItemToInventory(New<Item>("salt", 95));
    // The 105 pieces form one stack of 100 and one of 5, and each counts as 200. Counted by the
    // piece they would come to 2100.
    EXPECT_EQ(grocer->CurCapital(), 7 + 2 * oneStackOfSalt + relics);
}

TEST_F(VendorSystemTest, HappinessIsLeftForAnItemUntilItsWeeklyCountOrTheCapIsReached) {
    const Ref<Vendor> grocer = New<Vendor>();
    grocer->Construct("grocer", 0);
    // Salt earns happiness for three pieces a week, within a cap of 2, and reaching either limit
    // is enough to end it: 2 sold + 1 extra is 3, and 1.5 used + 0.5 extra is 2. The extra values
    // let a pending deal be included, and negative ones do not close what is open. The relic has
    // no entry in townVendorProductInfos and earns nothing.
    const struct {
        std::string itemId;
        float used;
        int sold;
        int extraSold;
        float extraHappiness;
        bool left;
    } cases[] = {
        {"salt", 0, 0, 0, 0, true},     {"salt", 0, 2, 0, 0, true},        {"salt", 0, 2, 1, 0, false},
        {"salt", 0, 0, -5, 0, true},    {"salt", 1.5f, 0, 0, 0.5f, false}, {"salt", 1.5f, 0, 0, -3, true},
        {"salt", 2.5f, 0, 0, 0, false}, {"relic", 0, 0, 0, 0, false},      {"", 0, 0, 0, 0, false},
    };
    for (const auto& each : cases) {
        grocer->usedHappinessThisWeek = each.used;
        // Each row starts from an empty tally, so that pieces sold in one row do not carry over
        // into the next.
        grocer->soldItemsWithHappinessThisWeek = GameRes();
        grocer->soldItemsWithHappinessThisWeek.Add("salt", static_cast<float>(each.sold));
        EXPECT_EQ(grocer->HasHappinessForItem(each.itemId, each.extraSold, each.extraHappiness), each.left)
            << each.itemId << " used " << each.used << " sold " << each.sold;
    }
}

TEST_F(VendorSystemTest, MoneyAndLevelUpsForAnUnknownVendorAreRefused) {
    const Ref<VendorSystem> system = New<VendorSystem>();
    system->PrepareForGame();
    // One vendor for each of the four vendorDefs.
    ASSERT_EQ(system->vendors.Count(), 4);
    const Ref<Vendor> grocer = system->GetVendor("grocer");
    ASSERT_TRUE(grocer);

    // The change is applied without a lower limit, so 50 - 80 leaves the purse at -30.
    system->AddMoneyToVendor("grocer", -80);
    EXPECT_EQ(grocer->curMoney, -30);
    system->ForceLevelUpVendor("grocer");
    EXPECT_EQ(grocer->curTier, 2);

    log.ExpectError("Can't add money to vendor:[baker] no such vendor.");
    log.ExpectError("Can't level up vendor:[baker] no such vendor.");
    system->AddMoneyToVendor("baker", 5);
    system->ForceLevelUpVendor("baker");

    // Preparing again keeps the vendors as saved.
    system->PrepareForGame();
    EXPECT_EQ(system->vendors.Count(), 4);
    // The comparison is between references: the same vendor object is still there, along with the
    // tier and the debt it has gathered, and was not created anew.
    EXPECT_EQ(system->GetVendor("grocer"), grocer);
}

}  // namespace
}  // namespace hollowmere
