/*
 * Follows a trading deal between the player and a vendor from the opening of the window to its
 * acceptance, refusal or cancellation. Goods wait in a sell basket and a buy basket, and the total
 * is positive when the vendor has to pay and negative when the player has to. Putting goods into a
 * basket and taking them from their source are two separate steps, which the tests do by hand.
 * Vendors belong to the save and keep their stock and money from one window to the next, while
 * each opening makes a new Trading and a new window record.
 */
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/town/Trading.h"
#include "game/town/VendorSystem.h"
#include "game/ui/tooltips/widgets/MoneyWidget.h"
#include "game/ui/windows/inventory/MultiInventoryWidget.h"
#include "game/ui/windows/inventory/UIVendorWindow.h"
#include "support/game/WorldDataTest.h"

namespace hollowmere {
namespace {

// The grocer's first tier lists the candle both as a product and under notSelling, and bell and
// rope arrive only with the second tier; the tests for display, sorting and preview depend on
// this. The village is the only town vendor here: it pays 0.3 happiness for each of up to four
// candles a week, within a cap of 2.
constexpr std::string_view ROWS = R"(
itemDefs:
  - {id: empty}
  - {id: inventory}
  - {id: salt, stackCount: 100, basePrice: 20}
  - {id: turnip_seed, stackCount: 100, basePrice: 2, isSeed: true}
  - {id: candle, stackCount: 100, basePrice: 8}
  - {id: bell, stackCount: 1, basePrice: 30}
  - {id: rope, stackCount: 100, basePrice: 6}
vendorDefs:
  - id: grocer
    startTier: 1
    startMoney: 500
    tierDataList:
      - vendorProducts: [{itemId: salt, baseCount: 10}, {itemId: turnip_seed, baseCount: 3}, {itemId: candle, baseCount: 10}]
        notSelling: [candle]
      - vendorProducts: [{itemId: salt, baseCount: 10}, {itemId: bell, baseCount: 1}, {itemId: rope, baseCount: 5}]
        newProducts: [bell, rope]
  - id: village
    townVendor: true
    startTier: 1
    tierDataList:
      - happinessCap: 2
        vendorProducts: [{itemId: salt, baseCount: 10}, {itemId: candle, baseCount: 10}]
        townVendorProductInfos: [{itemId: candle, itemCount: 4, perOne: 0.3}]
)";

class TradingDealTest : public WorldDataTest {
protected:
    void SetUp() override {
        StartWorld(ROWS);
        player = MainGame::GetPlayerData();
        player->inventory = New<Inventory>();
        player->inventory->Construct(Inventory::INVENTORY_ITEM_NAME, 10, false);
        // Creates the vendors from the vendorDefs, so it has to follow StartWorld, which loads the
        // rows, and come before any use of VendorOf.
        game->GetGameSave()->vendorSystem->PrepareForGame();
    }

    void TearDown() override {
        MainGame::SetInstance(nullptr);
        WorldDataTest::TearDown();
    }

    // Opens a vendor window and keeps its record in the fixture. Each call replaces record, so
    // lists reached through an earlier record should not be read after another Open. The callback
    // counts how often a window reports that it has closed.
    Ref<Trading> Open(std::string vendorId) {
        const Ref<Trading> trading = New<Trading>();
        record = New<UIVendorWindowData>();
        trading->FillVendorWindowData(record, std::move(vendorId), {Unowned, [this] { ++closings; }});
        return trading;
    }

    Ref<Vendor> VendorOf(std::string_view id) const { return game->GetGameSave()->vendorSystem->GetVendor(id); }

    void Give(std::string itemId, int count) {
        player->inventory->AddItemToInventory(New<Item>(std::move(itemId), count));
    }

    int Held(std::string_view itemId) const { return player->inventory->Data()->GetTotalCountInInventory(itemId); }

    // Fills a basket without taking the goods from the player or the vendor. That is enough to
    // test prices and conditions, but a test that settles or cancels a deal must also remove the
    // goods from their source, or they would exist twice.
    static void Put(const Ref<Inventory>& basket, std::string itemId, int count) {
        basket->AddItemToInventory(New<Item>(std::move(itemId), count));
    }

    Ref<PlayerData> player;
    Ref<UIVendorWindowData> record;
    int closings = 0;
};

// The expected sums are built from the vendor's own CurPrice, one unit at a time. The test
// therefore pins down the stock at which each unit is priced and not the price curve itself, which
// has its own tests.
TEST_F(TradingDealTest, TheDealTotalPricesEachUnitAlongTheStockTheVendorWouldHold) {
    const Ref<Trading> trading = Open("grocer");
    const Ref<Vendor> grocer = VendorOf("grocer");
    // Three salt sold at stock 13, 12 and 11, never above the base price.
    Put(trading->sellInventory, "salt", 3);
    int sold = 0;
    for (const int stock : {13, 12, 11}) sold += std::min(grocer->CurPrice("salt", false, stock), 20);
    EXPECT_EQ(trading->GetTotalDealPrice(), sold);

    // Three salt bought out of the stock: priced at 8, 9 and 10 from the reduced stock of 7.
    trading->sellInventory->Clear();
    // Goods in the buy basket have already left the stock, so the three are removed here. Counting
    // them back onto the remaining 7 leads through 8, 9 and 10.
    grocer->inventory->RemoveItemById("salt", 3);
    Put(trading->buyInventory, "salt", 3);
    int bought = 0;
    for (const int stock : {8, 9, 10}) bought += grocer->CurPrice("salt", true, stock);
    EXPECT_EQ(trading->GetTotalDealPrice(), -bought);
    // The count window's price of taking the same three out of a stock of 10.
    int shown = 0;
    // The modifier is added to the present stock of 7, so 3, 2 and 1 give 10, 9 and 8: the same
    // three prices in reverse order. The + 3 makes up for the salt that was removed above.
    for (const int modifier : {0, -1, -2}) shown += trading->GetSingleItemCostInTraderInventory("salt", modifier + 3);
    EXPECT_EQ(shown, bought);
}

// The first deal both sells and buys, so its total is a net amount that moves between the two
// purses: what the player gains, the grocer loses.
TEST_F(TradingDealTest, AnAcceptedDealSettlesMoneyAndGoodsAndAResetReturnsThem) {
    player->SetRes("money", 100);
    Give("salt", 2);
    const Ref<Trading> trading = Open("grocer");
    const Ref<Vendor> grocer = VendorOf("grocer");
    const Ref<UIItemCell> noCell;
    ASSERT_TRUE(trading->PlayerItemsAvailableCondition(player->inventory->GetItemById("salt")));

    trading->sellInventory->AddItemToInventory(New<Item>("salt", 2));
    player->inventory->RemoveItemById("salt", 2);
    trading->buyInventory->AddItemToInventory(New<Item>("turnip_seed", 3));
    grocer->inventory->RemoveItemById("turnip_seed", 3);
    const int total = trading->GetTotalDealPrice();
    ASSERT_TRUE(trading->CanAcceptDeal());

    trading->DoAcceptDeal();

    EXPECT_EQ(player->GetResInt("money"), 100 + total);
    EXPECT_EQ(grocer->curMoney, 500 - total);
    // The ten salt of the starting stock and the two from the sell basket.
    EXPECT_EQ(grocer->CurCount("salt"), 12);
    EXPECT_EQ(Held("turnip_seed"), 3);
    EXPECT_TRUE(trading->IsDealEmpty());

    // The second deal is still in the basket when the window closes. Closing gives the salt back,
    // runs the close callback once and leaves the money as the first deal settled it.
    Give("salt", 1);
    trading->sellInventory->AddItemToInventory(New<Item>("salt", 1));
    player->inventory->RemoveItemById("salt", 1);
    record->OnWindowClosed();
    EXPECT_EQ(Held("salt"), 1);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(player->GetResInt("money"), 100 + total);
}

TEST_F(TradingDealTest, ADealThePurseOrThePocketsCannotPayIsRefused) {
    player->SetRes("money", 5);
    const Ref<Trading> trading = Open("grocer");
    Put(trading->buyInventory, "salt", 1);
    // The total is negative when the player pays, so it is negated to get the cost. The purse is
    // then set to exactly this amount and to 5, which the assertion proves to be too little.
    const int cost = -trading->GetTotalDealPrice();
    ASSERT_GT(cost, 5);
    player->SetRes("money", cost);
    EXPECT_TRUE(trading->EnoughMoney()) << "exactly the keeper's money is enough";
    player->SetRes("money", 5);
    EXPECT_FALSE(trading->EnoughMoney());
    EXPECT_FALSE(trading->CanAcceptDeal());
    // DoAcceptDeal tests the deal itself and does not rely on the button being disabled, so a
    // direct call leaves the money untouched too.
    trading->DoAcceptDeal();
    EXPECT_EQ(player->GetResInt("money"), 5);
    EXPECT_FALSE(record->ApplyButtonInteractableCondition());
    EXPECT_TRUE(record->CancelButtonInteractableCondition());
}

// A vendor short of money buys nothing he cannot pay for, and his purse never goes below zero.
TEST_F(TradingDealTest, ADealTheVendorsPurseCannotPayIsRefused) {
    Give("salt", 2);
    const Ref<Trading> trading = Open("grocer");
    const Ref<Vendor> grocer = VendorOf("grocer");
    trading->sellInventory->AddItemToInventory(New<Item>("salt", 2));
    player->inventory->RemoveItemById("salt", 2);
    const int price = trading->GetTotalDealPrice();
    ASSERT_GT(price, 1);

    // The purse is tried on both sides of the limit: the exact price passes, and one coin less is
    // refused.
    grocer->curMoney = price;
    EXPECT_TRUE(trading->EnoughMoney()) << "exactly his purse is enough";
    grocer->curMoney = price - 1;
    EXPECT_FALSE(trading->EnoughMoney());
    EXPECT_FALSE(trading->CanAcceptDeal());
    trading->DoAcceptDeal();
    EXPECT_EQ(grocer->curMoney, price - 1);
    // The player was given no money in this test, so 0 means that nothing was paid out.
    EXPECT_EQ(player->GetResInt("money"), 0);
    EXPECT_FALSE(trading->IsDealEmpty()) << "the salt waits in the basket";
}

TEST_F(TradingDealTest, SeedsMoveInPacksOfFour) {
    const Ref<Trading> trading = Open("grocer");
    const Ref<Vendor> grocer = VendorOf("grocer");
    const Ref<Item> seeds = grocer->inventory->GetItemById("turnip_seed");
    // A stock of 3 seeds cannot be bought at all.
    EXPECT_EQ(Trading::GetPurchaseMoveCount(seeds, grocer->inventory, false), 0);
    EXPECT_FALSE(trading->VendorItemsAvailableCondition(seeds));
    grocer->inventory->AddItemToInventory(New<Item>("turnip_seed", 2));
    // Two more seeds make five. One pack of four can move, and the fifth seed is left out of it.
    EXPECT_EQ(Trading::GetPurchaseMoveCount(seeds, grocer->inventory, false), Trading::SEED_PACK);
    EXPECT_TRUE(trading->VendorItemsAvailableCondition(seeds));
    // What is left in the basket goes back whole.
    Put(trading->buyInventory, "turnip_seed", 2);
    // The count follows the container that is passed in, so the two seeds in the basket limit the
    // move even though the stack given is the vendor's. The last argument marks a return, for
    // which less than a full pack is allowed.
    EXPECT_EQ(Trading::GetPurchaseMoveCount(seeds, trading->buyInventory, true), 2);
    EXPECT_EQ(trading->GetPurchaseSnapStep(seeds, grocer->inventory, trading->buyInventory), Trading::SEED_PACK);
    // The pack size applies to buying only; seeds that the player sells can be chosen one by one.
    EXPECT_EQ(trading->GetPurchaseSnapStep(seeds, player->inventory, trading->sellInventory), 1);
    // Goods that are not seeds move singly, however large their stack is.
    EXPECT_EQ(Trading::GetPurchaseMoveCount(New<Item>("salt", 7), grocer->inventory, false), 1);
}

// The candle is a product of the tier but is listed under notSelling: the vendor shows it and
// takes it from the player, yet does not part with it. The rope belongs to the second tier alone,
// so in the first it is hidden and not accepted either.
TEST_F(TradingDealTest, WhatTheVendorDoesNotSellIsShownButNotForSale) {
    const Ref<Trading> trading = Open("grocer");
    const Ref<Item> candle = New<Item>("candle", 1);
    EXPECT_FALSE(trading->VendorItemsAvailableCondition(candle));
    EXPECT_FALSE(trading->VendorItemsNotShowCondition(candle));
    EXPECT_TRUE(trading->PlayerItemsAvailableCondition(candle));
    EXPECT_TRUE(trading->VendorItemsNotShowCondition(New<Item>("rope", 1)));
    EXPECT_FALSE(trading->PlayerItemsAvailableCondition(New<Item>("rope", 1)));
}

TEST_F(TradingDealTest, ATownVendorPaysHappinessUpToItsWeeklyCountAndCap) {
    const Ref<Trading> trading = Open("village");
    const Ref<Vendor> village = VendorOf("village");
    Put(trading->sellInventory, "candle", 6);
    Put(trading->sellInventory, "salt", 3);
    // Four candles earn happiness this week, 0.3 each; the salt, which the village takes, earns none.
    EXPECT_FLOAT_EQ(trading->GetTotalDealHappiness(), 4 * 0.3f);
    // The pending count covers the whole basket and is not cut down to the four that earn
    // happiness.
    EXPECT_EQ(trading->GetPendingHappinessSoldCount("candle"), 6);
    // Of the cap of 2 only 0.5 is left, which is less than the 1.2 that the candles would earn.
    village->usedHappinessThisWeek = 1.5f;
    EXPECT_FLOAT_EQ(trading->GetTotalDealHappiness(), 0.5f);
    // With more used than the cap allows, the remainder of 2 - 2.5 is held at zero, so a deal does
    // not take happiness away.
    village->usedHappinessThisWeek = 2.5f;
    EXPECT_EQ(trading->GetTotalDealHappiness(), 0);

    // The grocer pays none.
    const Ref<Trading> grocerDeal = Open("grocer");
    Put(grocerDeal->sellInventory, "candle", 6);
    EXPECT_EQ(grocerDeal->GetTotalDealHappiness(), 0);
}

// Two candles at 0.3 raise the used happiness from 0.7 to 1.3. That passes one whole point, so 1
// is reported although the deal itself is worth only 0.6.
TEST_F(TradingDealTest, AcceptedHappinessReportsTheWholePointsItCrossed) {
    Give("candle", 2);
    const Ref<Trading> trading = Open("village");
    const Ref<Vendor> village = VendorOf("village");
    village->usedHappinessThisWeek = 0.7f;
    // The village's def has no startMoney, so its purse is filled here to keep the deal from
    // failing for lack of money.
    village->curMoney = 1000;
    int granted = 0;
    record->OnHappinessRewardGranted = {Unowned, [&granted](int points) { granted += points; }};
    trading->sellInventory->AddItemToInventory(New<Item>("candle", 2));
    player->inventory->RemoveItemById("candle", 2);

    trading->DoAcceptDeal();

    EXPECT_FLOAT_EQ(village->usedHappinessThisWeek, 0.7f + 0.6f);
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(village->soldItemsWithHappinessThisWeek.Get("candle"), 2);
}

// The stacks are added in another order than the one expected. The rope is no product of the first
// tier and comes first; the others follow their places in vendorProducts, where the candle stands
// last.
TEST_F(TradingDealTest, TheStockSortsNonProductsFirstThenByTheProductList) {
    const Ref<Vendor> grocer = VendorOf("grocer");
    grocer->inventory->Clear();
    for (const char* itemId : {"candle", "rope", "salt", "turnip_seed"})
        grocer->inventory->AddItemToInventory(New<Item>(itemId, 1));
    // Opening a window is what puts the stock in order, so the stacks have to be added before it.
    const Ref<Trading> trading = Open("grocer");
    List<std::string> order;
    for (const Ref<Item>& stack : grocer->inventory->Data()->GetInventory()) order.Add(stack->id);
    EXPECT_EQ(order, (List<std::string>{"rope", "salt", "turnip_seed", "candle"}));
}

TEST_F(TradingDealTest, TheNextTierIsPreviewedWithARowOfPlaceholders) {
    const Ref<Trading> trading = Open("grocer");
    // The first grid is the vendor's stock and the second shows the newProducts of the following
    // tier, filled up to five entries with the item empty.
    const List<Ref<InventoryWidgetData>>& grids = record->VendorMultiInventoryWidgetData->inventoriesData;
    ASSERT_EQ(grids.Count(), 2);
    const List<Ref<Item>>& preview = grids[1]->inventory->Data()->GetInventory();
    ASSERT_EQ(preview.Count(), 5);
    EXPECT_EQ(preview[0]->id, "bell");
    EXPECT_EQ(preview[1]->id, "rope");
    EXPECT_EQ(preview[2]->id, "empty");
    EXPECT_EQ(grids[1]->headerData->customHeaderId, "ui_vendor_tier_2");

    // Once the rope is held, only the bell is new.
    VendorOf("grocer")->inventory->AddItemToInventory(New<Item>("bell", 1));
    VendorOf("grocer")->inventory->AddItemToInventory(New<Item>("rope", 1));
    // Bell and rope are both in stock now, so nothing is left to preview and only the stock's own
    // grid remains. The check reads the list through record again because grids belongs to the
    // window opened before.
    Open("grocer");
    EXPECT_EQ(record->VendorMultiInventoryWidgetData->inventoriesData.Count(), 1);
}

TEST_F(TradingDealTest, AnUnknownVendorIsReportedAndClosesAtOnce) {
    // The expected error has to be announced before the call that logs it. A failed opening still
    // runs the close callback, so whoever waits for the window to close is told, and the record is
    // left without a vendor.
    log.ExpectError("Can't open vendor window with id:[baker] no such vendor.");
    Open("baker");
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(record->Vendor);
}

}  // namespace
}  // namespace hollowmere
