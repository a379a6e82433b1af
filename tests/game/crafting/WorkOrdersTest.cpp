/*
 * Checks how orders for a crafting station are placed, carried out, ranked and saved, using one
 * kiln in a small test world. The fixture starts that world from BALANCE, and a test then fills
 * the kiln's craft inventory and queues a craft, which makes the kiln's placer put orders into the
 * zone. Orders are read back from the zone by the kiln's unique id and their type, so the kiln,
 * its placer and the zone share one state. When a test changes that state after queueing, it calls
 * EvaluateCurrentCraft itself before looking at the orders again. Tests of single orders skip the
 * zone and run the order against a StockExecutor, which plays the worker.
 */
#include "engine/reflect/Serializer.h"
#include "game/crafting/AutoCrafterOrderPlacer.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/crafting/IOrderExecutor.h"
#include "game/crafting/Orders.h"
#include "game/crafting/PlayerOrderExecutor.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/zombies/ZombieWgoData.h"
#include "support/game/WorldDataTest.h"

namespace hollowmere {
namespace {

// A kiln that the zone's zombies keep going: it fires bricks from clay and burns coal from its own store.
constexpr const char* BALANCE = R"(
itemDefs:
  - {id: empty}
  - {id: inventory}
  - {id: clay, stackCount: 20}
  - {id: straw, stackCount: 20}
  - {id: brick, stackCount: 20}
  - {id: slag, stackCount: 20}
  - {id: coal, stackCount: 20, isFuel: true}
wgoDefs:
  - {id: kiln, interactionType: Craft, isAutoCrafter: true, zombieOperatorType: Caretaker, craftInventorySize: 10,
     autocraftTickDuration: 1}
  - {id: chest, inventorySize: 10, openInMultiInventory: true}
craftDefs:
  - {id: brick, craftsIn: [kiln], isAuto: true, needItems: [clay=5, coal, straw], outputItems: [brick=4, slag], duration: 2}
  - {id: straw_brick, craftsIn: [kiln], isAuto: true, needItems: [straw=2], outputItems: brick, duration: 2}
worldZoneDefs: [{id: yard}]
)";

// Carries a stock of its own and refuses items by id.
class StockExecutor : public Object, public IOrderExecutor {
public:
    Ref<Inventory> stock = Inventory::Create(10);
    std::string refusedId;

    // Turns an item down by its id alone; neither its count nor the room left in the stock is
    // looked at.
    bool CanAddItem(const Ref<Item>& item) override { return item->id != refusedId; }
    // Compares with the total over the whole stock, so an amount split over several stacks is
    // enough.
    bool HasItem(const Ref<Item>& item) override { return Count(item->id) >= item->Count(); }
    void AddItem(const Ref<Item>& item) override { stock->AddItemToInventory(item); }
    void RemoveItem(const Ref<Item>& item) override { stock->RemoveItemById(item->id, item->Count()); }

    int Count(std::string_view itemId) const { return stock->Data()->GetTotalCountInInventory(itemId); }
    // Counts entries, not units: five bricks in one stack give 1 here and 5 from Count.
    int Stacks(std::string_view itemId) const {
        return stock->Data()->GetInventory().Sum([&](const Ref<Item>& item) { return item->id == itemId ? 1 : 0; });
    }
};

class WorkOrdersTest : public WorldDataTest {
protected:
    void SetUp() override {
        // The world comes first, because the kiln added next is defined in BALANCE.
        StartWorld(BALANCE);
        kiln = Home()->AddWgoData("kiln", {4, 0, 1});
    }

    Ref<WorldZoneData> Yard() const { return kiln->GetWorldZoneData(); }
    Ref<CraftComponent> Kiln() const { return kiln->GetCraftComponent(); }
    Ref<AutoCrafterOrderPlacer> Placer() const { return kiln->GetAutoCrafterOrderPlacer(); }

    // Queues one run of the craft with the needs taken from its definition. Orders are expected in
    // the zone as soon as this returns, so a test that wants the placer to find stock or older
    // orders puts them there beforehand.
    Ref<CraftElementBase> Queue(std::string craftId) {
        const auto params = New<CraftParamsData>(craftId, kiln, CraftParamsData::CraftParamsType::Common, -1);
        const List<Ref<NeedItemData>> needs = GameBalance::GetCraftDefBase(craftId)->needItems;
        return Kiln()->AddToQueue(New<CraftElement>(craftId, 1, needs, params));
    }

    // Fills the craft inventory, the store that missing ingredients are reckoned against.
    void PutInKiln(std::string itemId, int count) {
        kiln->CraftInventory()->AddItemToInventory(New<Item>(itemId, count));
    }
    int InKiln(std::string_view itemId) const {
        return kiln->CraftInventory()->Data()->GetTotalCountInInventory(itemId);
    }

    template <class Order>
    List<Ref<OrderBase>> OrdersOf() const {
        // Filters by the order's type as well as its target, so orders of other kinds for the same
        // kiln stay out of the counts.
        return Yard()->FindOrdersByTarget(kiln->UniqueId(), &typeid(Order));
    }

    // The deliveries of the kiln as "id=count" in zone order, claimed ones marked.
    std::vector<std::string> Deliveries() const {
        std::vector<std::string> texts;
        for (const Ref<OrderBase>& order : OrdersOf<DeliveryOrder>()) {
            const std::string mark = order->IsClaimed() ? "*" : "";
            texts.push_back(mark + order->GetItem()->id + "=" + std::to_string(order->GetItem()->Count()));
        }
        return texts;
    }

    // Makes an order that looks taken by a worker. The executor id is a fresh one that belongs to
    // nobody in the world, which is enough for IsClaimed.
    Ref<OrderBase> PlaceClaimedDelivery(std::string itemId, int count) {
        const Ref<OrderBase> order = New<DeliveryOrder>(kiln->UniqueId(), New<Item>(itemId, count));
        // The claim is set before the order enters the zone, so the order is never there
        // unclaimed.
        order->SetExecutorUniqueId(SGuid::NewGuid());
        Yard()->PlaceNewOrder(order);
        return order;
    }

    // Fills the kiln, starts its craft and fires it until it waits to be collected.
    void FireBricksToTheEnd() {
        // Exactly one firing's worth: 5 clay, 1 coal and 1 straw, so no ingredient is left over in
        // the kiln afterwards.
        PutInKiln("clay", 5);
        PutInKiln("coal", 1);
        PutInKiln("straw", 1);
        Queue("brick");
        Kiln()->TryStartCurCraft(true, nullptr);
        // The craft lasts 2, so a few steps of 1 should do; the cap of 20 ends the loop if the
        // waiting state never comes.
        for (int step = 0; step < 20 && !Kiln()->HasPreFinishUpdate(); ++step) Kiln()->Update(1);
        // One call with the full hold time completes the hold at once.
        Kiln()->PreFinishUpdate(CraftComponent::FINISH_HELD_TIME);
        // A failed ASSERT returns from this helper only; the calling test goes on.
        ASSERT_EQ(Kiln()->Status(), CraftComponentStatus::ReadyToFinishAutoCraft);
    }

    Ref<WgoData> kiln;
};

// The placer

TEST_F(WorkOrdersTest, TheQueuedCraftAsksForWhatIsMissingButNeverForFuelAndKeepsAnOrderThatStillFits) {
    PutInKiln("clay", 2);
    PlaceClaimedDelivery("clay", 1);
    Queue("brick");
    // The claimed order stands first because it was placed before the craft was queued, which
    // makes index 1 below the clay order that the placer added.
    EXPECT_EQ(Deliveries(), (std::vector<std::string>{"*clay=1", "clay=2", "straw=1"}))
        << "5 clay less 2 held and 1 on its way; coal is fuel and comes from elsewhere";

    const SGuid clayOrder = OrdersOf<DeliveryOrder>()[1]->UniqueId();
    Placer()->EvaluateCurrentCraft();
    EXPECT_EQ(OrdersOf<DeliveryOrder>()[1]->UniqueId(), clayOrder) << "an order for exactly what is missing stays";
    // 5 needed less 2 held gives 3, although orders for 1 and 2 clay are already open.
    EXPECT_EQ(Placer()->GetMissingCount("clay"), 3) << "orders in flight are not subtracted here";
    // The kiln holds no coal at all, yet none counts as missing, because the item is marked as
    // fuel.
    EXPECT_EQ(Placer()->GetMissingCount("coal"), 0);
    EXPECT_TRUE(Placer()->HasMissingIngredients());
}

TEST_F(WorkOrdersTest, SplitDeliveriesBecomeOneAndThoseOfAnotherCraftGoUnlessClaimed) {
    // Together these two cover the need for 2 straw, but as separate orders; the placer is
    // expected to leave a single order for 2. The unclaimed clay goes because straw_brick uses
    // none, while the claimed clay stays with its worker.
    Yard()->PlaceNewOrder(New<DeliveryOrder>(kiln->UniqueId(), New<Item>("straw", 1)));
    Yard()->PlaceNewOrder(New<DeliveryOrder>(kiln->UniqueId(), New<Item>("straw", 1)));
    Yard()->PlaceNewOrder(New<DeliveryOrder>(kiln->UniqueId(), New<Item>("clay", 3)));
    PlaceClaimedDelivery("clay", 1);
    Queue("straw_brick");
    EXPECT_EQ(Deliveries(), (std::vector<std::string>{"*clay=1", "straw=2"}));
}

TEST_F(WorkOrdersTest, AStartOrderComesOnceWhenEverythingIsInAndNotWhileADeliveryIsOnItsWay) {
    PutInKiln("straw", 2);
    // The kiln already holds the 2 straw it needs, so this extra delivery is all that holds the
    // start order back.
    const Ref<OrderBase> onItsWay = PlaceClaimedDelivery("straw", 1);
    Queue("straw_brick");
    EXPECT_TRUE(OrdersOf<StartCraftOrder>().IsEmpty()) << "a claimed delivery still counts as coming";

    // Assigning an empty id gives up the claim, after which the placer may remove the order.
    onItsWay->SetExecutorUniqueId({});
    Placer()->EvaluateCurrentCraft();
    EXPECT_TRUE(OrdersOf<DeliveryOrder>().IsEmpty()) << "nothing is missing, so the unclaimed delivery goes";
    EXPECT_EQ(OrdersOf<StartCraftOrder>().Count(), 1);
    // A second evaluation of an unchanged kiln must not add another start order.
    Placer()->EvaluateCurrentCraft();
    EXPECT_EQ(OrdersOf<StartCraftOrder>().Count(), 1);
}

TEST_F(WorkOrdersTest, ADoneCraftTradesItsOpenOrdersForOneFinishOrder) {
    FireBricksToTheEnd();
    // These two are placed by hand, since the finished firing has no use for them and the placer
    // must clear them away. It runs twice to show that the finish order is not doubled.
    Yard()->PlaceNewOrder(New<DeliveryOrder>(kiln->UniqueId(), New<Item>("clay", 2)));
    Yard()->PlaceNewOrder(New<StartCraftOrder>(kiln->UniqueId()));
    Placer()->EvaluateCurrentCraft();
    Placer()->EvaluateCurrentCraft();
    EXPECT_TRUE(OrdersOf<DeliveryOrder>().IsEmpty());
    EXPECT_TRUE(OrdersOf<StartCraftOrder>().IsEmpty());
    EXPECT_EQ(OrdersOf<FinishCraftOrder>().Count(), 1);
}

// The orders

TEST_F(WorkOrdersTest, AnOrderKeepsItsOwnCopyOfTheItem) {
    const Ref<Item> clay = New<Item>("clay", 4);
    const Ref<OrderBase> order = New<DeliveryOrder>(kiln->UniqueId(), clay);
    clay->SetCount(9);
    EXPECT_EQ(order->GetItem()->Count(), 4);
    // Two orders for the same target and item still get different ids, so an id names one order
    // and not its content.
    EXPECT_NE(order->UniqueId(), New<DeliveryOrder>(kiln->UniqueId(), clay)->UniqueId());
}

TEST_F(WorkOrdersTest, ADeliveryGivesOnlyWhatTheStationStillMissesAndNeedsTheItemInHand) {
    Queue("brick");
    PutInKiln("clay", 1);
    // The order's 10 is only an upper limit. With 5 needed and 1 in the kiln, 4 are handed over,
    // which leaves 6 of the executor's 10.
    const Ref<OrderBase> delivery = New<DeliveryOrder>(kiln->UniqueId(), New<Item>("clay", 10));
    const Ref<StockExecutor> executor = New<StockExecutor>();
    std::string reason;
    EXPECT_FALSE(delivery->TryExecuteOrder(*executor, reason));
    EXPECT_EQ(reason, "player_talk_not_enough_items");

    executor->AddItem(New<Item>("clay", 10));
    EXPECT_TRUE(delivery->TryExecuteOrder(*executor, reason));
    // The text of the refused first try is cleared by the successful one.
    EXPECT_EQ(reason, "");
    EXPECT_EQ(InKiln("clay"), 5);
    EXPECT_EQ(executor->Count("clay"), 6);

    // The executor now holds 16 clay, so this refusal cannot come from a lack of items; it carries
    // no reason text.
    executor->AddItem(New<Item>("clay", 10));
    EXPECT_FALSE(delivery->TryExecuteOrder(*executor, reason)) << "nothing is missing any more";
    EXPECT_EQ(reason, "");
}

TEST_F(WorkOrdersTest, AStationWithoutItsCraftLeavesADeliveryStale) {
    const Ref<DeliveryOrder> delivery = New<DeliveryOrder>(kiln->UniqueId(), New<Item>("clay", 1));
    EXPECT_TRUE(delivery->IsStaleWorkbenchDelivery());
    Queue("brick");
    EXPECT_FALSE(delivery->IsStaleWorkbenchDelivery());
    // A target id that matches no object counts as stale too.
    EXPECT_TRUE(New<DeliveryOrder>(SGuid::NewGuid(), New<Item>("clay", 1))->IsStaleWorkbenchDelivery());
}

TEST_F(WorkOrdersTest, ADeliveryToAZombieWithNowhereToPutItLeavesTheItemWithItsBringer) {
    const Ref<ZombieWgoData> crafter = New<ZombieWgoData>();
    Home()->AddWgoData(crafter);
    // Without an attached object the zombie has no place for the item, which is the case this test
    // needs.
    ASSERT_FALSE(crafter->AttachedWgoData());
    const Ref<OrderBase> delivery = New<DeliveryOrder>(crafter->UniqueId(), New<Item>("clay", 2));
    const Ref<StockExecutor> executor = New<StockExecutor>();
    executor->AddItem(New<Item>("clay", 2));
    // Starts with a text in it to show that a silent refusal empties the reason instead of leaving
    // the old one.
    std::string reason = "stale";
    EXPECT_FALSE(delivery->TryExecuteOrder(*executor, reason));
    EXPECT_EQ(reason, "");
    EXPECT_EQ(executor->Count("clay"), 2);
}

TEST_F(WorkOrdersTest, APickupGathersEveryStackOfTheItemIntoOne) {
    PutInKiln("brick", 2);
    // Inserted directly into the inventory data to give the kiln a second stack of bricks, 2 and
    // 3, which the pickup must merge into one of 5.
    kiln->CraftInventory()->Data()->InsertItemToInventory(New<Item>("brick", 3));
    const Ref<PickupOrder> pickup = New<PickupOrder>(kiln->UniqueId(), New<Item>("brick", 5));
    const Ref<StockExecutor> executor = New<StockExecutor>();
    std::string reason;
    ASSERT_TRUE(pickup->TryExecuteOrder(*executor, reason));
    EXPECT_EQ(executor->Count("brick"), 5);
    EXPECT_EQ(executor->Stacks("brick"), 1);
    EXPECT_EQ(InKiln("brick"), 0);
    EXPECT_TRUE(pickup->IsStaleWorkbenchPickup());

    // The kiln has no bricks left by now, yet the reason speaks of space: the executor's refusal
    // is what gets reported.
    executor->refusedId = "brick";
    EXPECT_FALSE(pickup->TryExecuteOrder(*executor, reason));
    EXPECT_EQ(reason, "player_talk_not_enough_space");
}

TEST_F(WorkOrdersTest, AFinishOrderHandsOverWhatFitsAndLeavesAPickupForTheRest) {
    FireBricksToTheEnd();
    const Ref<OrderBase> finish = New<FinishCraftOrder>(kiln->UniqueId());
    const Ref<StockExecutor> executor = New<StockExecutor>();
    // The firing yields 4 bricks and 1 slag. Refusing slag splits the result, so the bricks move
    // over, the slag stays in the kiln under a pickup order, and the craft still counts as
    // finished.
    executor->refusedId = "slag";
    std::string reason;
    ASSERT_TRUE(finish->TryExecuteOrder(*executor, reason));
    EXPECT_EQ(executor->Count("brick"), 4);
    EXPECT_EQ(InKiln("slag"), 1);
    const List<Ref<OrderBase>> pickups = OrdersOf<PickupOrder>();
    ASSERT_EQ(pickups.Count(), 1);
    EXPECT_EQ(pickups[0]->GetItem()->id, "slag");
    EXPECT_NE(Kiln()->Status(), CraftComponentStatus::ReadyToFinishAutoCraft);
    EXPECT_FALSE(finish->TryExecuteOrder(*executor, reason)) << "there is nothing left to finish";
}

TEST_F(WorkOrdersTest, OnlyAZombieStartsACraftAndAPlantOrderNeverRefuses) {
    // All the ingredients are in, so the start order is refused because of who executes it and not
    // because something is missing.
    PutInKiln("straw", 2);
    Queue("straw_brick");
    const Ref<StockExecutor> executor = New<StockExecutor>();
    std::string reason = "stale";
    EXPECT_FALSE(New<StartCraftOrder>(kiln->UniqueId())->TryExecuteOrder(*executor, reason));
    EXPECT_EQ(reason, "");
    // Returns true although the executor holds no seed, and fills in the reason all the same. For
    // a plant order, then, a reason text does not mean refusal.
    EXPECT_TRUE(New<PlantOrder>(kiln->UniqueId(), New<Item>("seed", 1), false)->TryExecuteOrder(*executor, reason));
    EXPECT_EQ(reason, "player_talk_not_enough_items");
}

TEST_F(WorkOrdersTest, ThePlayerFulfilsFromThePocketsAndFromWhatIsCarried) {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    // A new inventory makes the counts below depend only on the clay added here.
    player->inventory = Inventory::Create(10);
    player->inventory->AddItemToInventory(New<Item>("clay", 3));
    player->TryAddOverheadItemNoReplace(New<Item>("brick", 1));
    const Ref<PlayerOrderExecutor> executor = New<PlayerOrderExecutor>(player);

    EXPECT_TRUE(executor->HasItem(New<Item>("clay", 3)));
    EXPECT_FALSE(executor->HasItem(New<Item>("clay", 4)));
    EXPECT_TRUE(executor->HasItem(New<Item>("brick", 1))) << "a carried brick counts";
    EXPECT_TRUE(executor->CanAddItem(New<Item>("slag", 99))) << "what does not fit is dropped";

    // Clay leaves the pockets, 3 less 2, while the brick is found only overhead and is taken from
    // there.
    executor->RemoveItem(New<Item>("clay", 2));
    executor->RemoveItem(New<Item>("brick", 1));
    EXPECT_EQ(player->inventory->Data()->GetTotalCountInInventory("clay"), 1);
    EXPECT_FALSE(player->HasOverheadItem());
}

TEST_F(WorkOrdersTest, TheKindsOfOrderRankAndLabelThemselves) {
    const SGuid target = kiln->UniqueId();
    // Each row holds an order, its priority, its interaction hint and its status icon, sorted from
    // the highest priority to the lowest.
    const std::vector<std::tuple<Ref<OrderBase>, int, std::string, std::string>> kinds = {
        {New<FinishCraftOrder>(target), 20, "hint_take", "craft_status_not_enough_items"},
        {New<StartCraftOrder>(target), 15, "hint_work", "craft_status_wait"},
        {New<DeliveryOrder>(target, New<Item>("clay", 1)), 14, "hint_put", "craft_status_wait"},
        {New<PickupOrder>(target, New<Item>("clay", 1)), 13, "hint_take", "craft_status_not_enough_items"},
        {New<PlantOrder>(target, New<Item>("clay", 1), true), 10, "", ""},
        {New<GatherOrder>(target, New<Item>("clay", 1)), 0, "", ""},
    };
    for (const auto& [order, priority, hint, icon] : kinds) {
        EXPECT_EQ(order->GetPriority(), priority) << hint;
        EXPECT_EQ(order->GetInteractionHint(), hint);
        EXPECT_EQ(order->GetStatusIcon(), icon);
    }
}

TEST_F(WorkOrdersTest, OrdersComeBackFromASaveWithTheirKindAndClaim) {
    // The queued craft adds deliveries of its own, so the saved zone holds more than the one order
    // looked up below.
    Queue("brick");
    const Ref<OrderBase> claimed = PlaceClaimedDelivery("coal", 2);
    const auto copy = DeserializeGraph<WorldZoneData>(SerializeGraph(Yard()));
    // Looked up in the copy by the old id, which shows that the id survives the save; the type
    // check then proves that the order did not come back as a plain OrderBase.
    const Ref<OrderBase> back = copy->FindOrder(claimed->UniqueId());
    ASSERT_TRUE(Is<DeliveryOrder>(back));
    EXPECT_EQ(back->ExecutorUniqueId(), claimed->ExecutorUniqueId());
    EXPECT_EQ(back->GetItem()->Count(), 2);
    EXPECT_EQ(copy->Orders().Count(), Yard()->Orders().Count());
}

// An order of no kind, as a damaged save may hold one, does nothing and says so.
TEST_F(WorkOrdersTest, APlainOrderExecutesNothingAndSaysSo) {
    // The expected errors are announced before the calls that log them.
    for (const char* text : {"ExecuteOrder is not implemented", "CanOrderBeExecuted is not implemented",
                             "GetInteractionHint is not implemented", "GetStatusIcon is not implemented"}) {
        log.ExpectError(text);
    }
    const Ref<OrderBase> order = New<OrderBase>(SGuid::NewGuid());
    const Ref<StockExecutor> executor = New<StockExecutor>();
    std::string reason;
    EXPECT_FALSE(order->TryExecuteOrder(*executor, reason));
    EXPECT_EQ(reason, "CanOrderBeExecuted is not implemented");
    // The try above was refused with the text of CanOrderBeExecuted, so ExecuteOrder is called
    // directly to draw out its own error.
    order->ExecuteOrder(*executor);
    EXPECT_EQ(order->GetInteractionHint(), "");
    EXPECT_EQ(order->GetStatusIcon(), "");
}

}  // namespace
}  // namespace hollowmere
