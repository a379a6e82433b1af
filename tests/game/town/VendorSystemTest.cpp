#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/town/VendorSystem.h"
#include "support/game/BalanceTest.h"

namespace hollowmere {
namespace {

constexpr std::string_view BALANCE = R"(
constDefs:
  - {id: day_pride, intValue: 1}
itemDefs:
  - {id: inventory}
  - {id: flour, stackCount: 100, basePrice: 10}
  - {id: coal, stackCount: 100, basePrice: 5}
  - {id: relic, stackCount: 100, basePrice: 25, isStaticCost: true}
vendorDefs:
  - id: pedlar
    tierDataList:
      - {dailyMoneyIncome: 20, vendorProducts: [{itemId: flour, baseCount: 10}, {itemId: coal, baseCount: 10}]}
)";

class VendorSystemTest : public BalanceTest {
protected:
    void SetUp() override { UseBalance(BALANCE); }

    static Ref<Vendor> Pedlar(int money, std::initializer_list<std::pair<std::string, int>> stock) {
        const Ref<Vendor> vendor = New<Vendor>();
        vendor->id = "pedlar";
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

    vendor->OnEndOfDay();

    // The day's 20 buy flour at 9 and coal at 4 in turns, until the next unit of neither is affordable.
    EXPECT_EQ(vendor->CurCount("flour"), 1);
    EXPECT_EQ(vendor->CurCount("coal"), 2);
    EXPECT_EQ(vendor->curMoney, 3);
}

TEST_F(VendorSystemTest, WhatTheTierDoesNotStockIsSoldOffAndTheMoneyBuysWhatIsShort) {
    const Ref<Vendor> vendor = Pedlar(0, {{"flour", 20}, {"coal", 10}, {"relic", 2}});

    vendor->OnEndOfDay();

    EXPECT_EQ(vendor->CurCount("flour"), 17);
    EXPECT_EQ(vendor->CurCount("coal"), 10);
    EXPECT_EQ(vendor->CurCount("relic"), 0);
    EXPECT_EQ(vendor->curMoney, 20 + 3 * 11 + 2 * 28);
}

TEST_F(VendorSystemTest, AVendorTheBalanceNoLongerHasIsLeftAlone) {
    const Ref<Vendor> vendor = Pedlar(7, {{"flour", 30}});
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

    for (const int day : {2, 6, 1, 7}) {
        order->isFinishedThisWeek = true;
        system->UpdateSystemAtTheEndOfDay(day);
        EXPECT_EQ(order->isFinishedThisWeek, day % 6 != 1) << day;
    }
    EXPECT_GT(vendor->curMoney + vendor->CurCount("flour"), 0);
}

}  // namespace
}  // namespace hollowmere
