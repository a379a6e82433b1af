/*
 * Runs crafts on stations in a small world, with no window open, and checks what a craft does to
 * its own station: its values, its inventory, what falls beside it, and the object left standing.
 * SetUp loads BALANCE and places a bench. Most tests then call Start, which queues a craft and
 * makes it current, and WorkToTheEnd, which spends the ticks of that current craft, so the order
 * of the two matters. Others stop after the start, count the ticks by hand or force the finish to
 * see one stage alone. Results are read through Held, Dropped and RedTechPoints.
 */
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/definitions/GameBalance.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/items/drops/DropData.h"
#include "game/items/drops/TechPointDropData.h"
#include "game/items/drops/TechPointsSpawner.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "support/game/WorldDataTest.h"

namespace hollowmere {
namespace {

// A bench whose crafts touch the bench itself: its values, its inventory, its tech points and what stands there after.
constexpr const char* BALANCE = R"(
itemDefs:
  - {id: empty}
  - {id: inventory}
  - {id: wood, stackCount: 20}
  - {id: plank, stackCount: 20}
  - {id: fine_plank, quality: 2}
  - {id: sawdust, stackCount: 20}
  - {id: game_res_tech_red, stackCount: 99}
  - {id: fire, itemGroupIds: [fuel], stackCount: 100}
  - {id: box, itemGroupIds: [box], inventorySize: 1}
wgoDefs:
  - {id: bench, interactionType: Craft, inventorySize: 10, craftInventorySize: 10, startItems: [wood=9]}
  - {id: kiln, interactionType: Craft, inventorySize: 10, craftInventorySize: 10, startItems: [wood=9]}
  - {id: sturdy_bench, interactionType: Craft, inventorySize: 10, craftInventorySize: 10}
  - {id: furnace, interactionType: Craft, inventorySize: 4, emptyCellStackCount: 100, craftInventorySize: 10,
     fuelItemId: fire, isAutoCrafter: true}
craftDefs:
  - id: polish
    craftsIn: [bench]
    needItems: [wood]
    outputItems: fine_plank=1
    duration: 4
    techRed: 2
    setWgoParamsOnStart: {heat: 5}
    addWgoParamsOnStart: {uses: 1}
    addItemsToWgoOnStart: sawdust=2
    onCraftStartExpressions: ['@started += 1']
    gameresPerSuccessfulProgress:
      - {sucessfulProgressTick: 2, gameRes: {shine: 1}}
      - {sucessfulProgressTick: 4, gameRes: {shine: 10}}
    setWgoParamsOnFinish: {heat: 0}
    addWgoParamsOnFinish: {finished: 1}
    onCraftEndExpressions: ['@ended += 1']
  - {id: bake, craftsIn: [kiln], isAuto: true, autoFinishAutoCraft: true, needItems: [wood], outputItems: plank=1,
     duration: 1, techRed: 3}
  - {id: burn_down, craftsIn: [bench], needItems: [wood], duration: 1, replaceWgoId: '0'}
  - {id: rebuild, craftsIn: [bench], needItems: [wood], duration: 1, replaceWgoId: sturdy_bench,
     executeOnReplace: ['@rebuilt = 1']}
  - {id: reinforce, craftsIn: [bench], needItems: [wood], duration: 1, replaceWgoId: sturdy_bench,
     transferDataOnReplace: true, executeOnReplace: ['@reinforced = 1']}
  - {id: sweep_up, craftsIn: [bench], needItems: [fine_plank], addItemsToWgoOnStart: sawdust=3,
     transferDestinationStart: Wgo, transferNeedsToDestinationOnStart: true, duration: 1}
  - {id: set_in, craftsIn: [bench], needItems: [fine_plank], addItemsToWgoOnFinish: sawdust=6,
     transferDestinationEnd: Wgo, transferNeedsToDestinationOnFinish: true, duration: 1}
  - {id: box_up, craftsIn: [bench], needItems: [fine_plank], transferDestinationEnd: GroupItemInside,
     destinationItemEnd: box, transferNeedsToDestinationOnFinish: true, duration: 1}
  - {id: insert_fine_plank, craftsIn: [bench], autopsyTypeCraft: InsertOrgan, destinationItemEnd: box, duration: 1}
  - {id: fire, craftsIn: [furnace], needItems: [plank], addItemsToWgoOnFinish: fire=10, transferDestinationEnd: Wgo,
     duration: 1}
worldZoneDefs: [{id: yard}]
)";

class WgoDataCraftHooksTest : public WorldDataTest {
protected:
    // The scene must exist before the player is sent there and before the bench is added to it, so
    // StartWorld comes first.
    void SetUp() override {
        StartWorld(BALANCE, "{id: Home}");
        MainGame::GetPlayerData()->currentGameSceneId = "Home";  // where tech points land
        bench = Home()->AddWgoData("bench", {2, 0, 2});
    }

    // Queues one run and starts it, as the craft window does.
    Ref<CraftElementBase> Start(const Ref<WgoData>& station, std::string craftId) {
        const auto params = New<CraftParamsData>(craftId, station, CraftParamsData::CraftParamsType::Common, -1);
        // The needs are taken from the definition unchanged, which fits the single run that is
        // queued below.
        const auto needs = GameBalance::GetCraftDefBase(craftId)->needItems;
        station->GetCraftComponent()->AddToQueue(New<CraftElement>(craftId, 1, needs, params));
        // An EXPECT and not an ASSERT, because gtest's ASSERT macros return without a value and
        // cannot be used in a function that returns one. A failed start is reported with the
        // craft's id and the test goes on.
        EXPECT_TRUE(station->GetCraftComponent()->TryContinueFromQueue(false)) << craftId;
        return station->GetCraftComponent()->CurrentCraftElement();
    }

    // Needs a craft that Start has made current. It hands over all ticks in one call and then
    // holds the finish for the full time. That need not complete the craft: a fuel load without
    // room stays delayed, and an automatic craft keeps its output until it is collected.
    static void WorkToTheEnd(const Ref<WgoData>& station) {
        const Ref<CraftComponent> craft = station->GetCraftComponent();
        craft->UpdateManual(craft->CurrentCraftElement()->TotalProgressTicks());
        craft->PreFinishUpdate(CraftComponent::FINISH_HELD_TIME);
    }

    // Adds up pieces, not drops, so the result is the same whether an amount falls as one stack or
    // as several.
    int Dropped(std::string_view itemId) const {
        return Home()->queuedDrops.Sum(
            [&](const auto& drop) { return drop->GetItem()->id == itemId ? drop->GetItem()->Count() : 0; });
    }

    // The red points that have landed once every spawner has let go of its points.
    int RedTechPoints() const {
        // The flush must come before the count, or points still held by a spawner would be missed.
        // Each landed drop stands for one point, so counting drops gives the points.
        TechPointsSpawner::FlushPendingAsWorldDrops();
        return Home()->techPointDrops.CountIf(
            [](const auto& drop) { return drop->type == TechPointsSpawner::Type::R; });
    }

    // Looks only into the station's own inventory. Items in its craft inventory are not counted
    // here.
    static int Held(const Ref<WgoData>& station, std::string_view itemId) {
        return station->GetInventory()->Data()->GetTotalCountInInventory(std::string(itemId));
    }

    // Made anew for each test. Its start items put nine wood into one of its ten slots, and
    // several tests below count on both numbers.
    Ref<WgoData> bench;
};

TEST_F(WgoDataCraftHooksTest, AStartSetsTheStationsValuesAndHandsItTheStartItems) {
    // Stands for a star left by an earlier run. Without it the zero expected below would hold even
    // if the start cleared nothing.
    bench->SetGameRes("reached_gold", 1);
    Start(bench, "polish");

    EXPECT_EQ(bench->GetGameRes("heat"), 5);
    EXPECT_EQ(bench->GetGameRes("uses"), 1);
    EXPECT_EQ(bench->GetGameRes("started"), 1);
    EXPECT_EQ(bench->GetGameRes("reached_gold"), 0) << "a start forgets the stars of the last run";
    EXPECT_EQ(Held(bench, "sawdust"), 2);
}

TEST_F(WgoDataCraftHooksTest, StartItemsThatFindNoRoomFallAtTheStation) {
    // Nine full stacks beside the wood fill all ten slots. The craft takes one of the nine wood,
    // which frees no slot, so neither piece of sawdust can be placed.
    for (int stack = 0; stack < 9; ++stack) bench->GetInventory()->AddItemToInventory(New<Item>("plank", 20));
    Start(bench, "polish");

    EXPECT_EQ(Held(bench, "sawdust"), 0);
    EXPECT_EQ(Dropped("sawdust"), 2);
}

// What a craft moves into its station or into a box in it, and an organ put into a body, must find room there
// before the craft takes anything.
TEST_F(WgoDataCraftHooksTest, ACraftWhoseMovesFindNoRoomInTheStationDoesNotStart) {
    // Zero already means an empty box, so the absence of a box needs a number of its own.
    constexpr int NO_BOX = -1;
    struct Case {
        const char* craftId;
        int freeSlots;
        int boxHolds;             // pieces in the box of one slot; none without a box
        bool fineplankInStation;  // the piece taken only changes places
        CraftStatus expected;
    };
    // A craft is judged by what it moves at the start and by where its piece goes. set_in starts
    // with one free slot although six sawdust follow at its finish, while sweep_up adds its
    // sawdust at once and needs two. For a box, free slots of the station do not count: without a
    // box, or with one whose only slot is taken, the start is refused even with a slot free.
    const Case cases[] = {
        {"sweep_up", 0, NO_BOX, false, CraftStatus::NotEnoughSpaceInWgo},
        {"sweep_up", 1, NO_BOX, false, CraftStatus::NotEnoughSpaceInWgo},  // the piece and the sawdust need two
        {"sweep_up", 2, NO_BOX, false, CraftStatus::OK},
        {"set_in", 0, NO_BOX, false, CraftStatus::NotEnoughSpaceInWgo},
        {"set_in", 0, NO_BOX, true, CraftStatus::OK},
        {"set_in", 1, NO_BOX, false, CraftStatus::OK},
        {"box_up", 1, NO_BOX, false, CraftStatus::NotEnoughSpaceInWgo},
        {"box_up", 0, 0, false, CraftStatus::OK},
        {"box_up", 1, 1, false, CraftStatus::NotEnoughSpaceInWgo},
        {"insert_fine_plank", 0, 0, false, CraftStatus::OK},
        {"insert_fine_plank", 1, 1, false, CraftStatus::NotEnoughSpaceInWgo},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(Format("{0} with {1} free slots, box {2}{3}", row.craftId, row.freeSlots, row.boxHolds,
                            row.fineplankInStation ? ", the plank in the station" : ""));
        // This station has ten slots and no start items, so the number of free slots depends on
        // the row alone.
        const Ref<WgoData> station = Home()->AddWgoData("sturdy_bench", {8, 0, 8});
        const Ref<Inventory> inventory = station->GetInventory();
        if (row.boxHolds != NO_BOX) {
            const auto box = New<Item>("box");
            if (row.boxHolds > 0) box->AddItemToInventory(New<Item>("sawdust", row.boxHolds));
            inventory->AddItemToInventory(box);
        }
        if (row.fineplankInStation) inventory->AddItemToInventory(New<Item>("fine_plank"));
        // The box and the fine plank are already in and count as used slots. A box with no free
        // slot beside it, for example, gets nine stacks of planks. The stacks are full, so nothing
        // can be merged into them later.
        while (inventory->Data()->GetInventory().Count() < 10 - row.freeSlots) {
            inventory->AddItemToInventory(New<Item>("plank", 20));
        }
        // In the craft inventory the piece can be used by the craft but takes no slot of the
        // station, so moving it in needs a new one.
        if (!row.fineplankInStation) station->CraftInventory()->AddItemToInventory(New<Item>("fine_plank"));

        const auto params = New<CraftParamsData>(row.craftId, station, CraftParamsData::CraftParamsType::Common, -1);
        const auto element = New<CraftElement>(GameBalance::GetCraftDefBase(row.craftId), params);
        // The element is built directly and skips the queue, so its calculations before the start
        // are run by hand ahead of the status check.
        element->DoBeforeStartCalculations(station);
        const Ref<CraftComponent> craft = station->GetCraftComponent();
        EXPECT_EQ(craft->GetStartCraftStatus(element, nullptr), row.expected);
        // The status and the real attempt are checked side by side: a start must go through
        // exactly when the status is OK.
        EXPECT_EQ(craft->TryStartCraft(element), row.expected == CraftStatus::OK);
        // After a refusal the one fine plank must still exist. Both inventories are added up
        // because the row decides which of them it began in.
        if (row.expected != CraftStatus::OK) {
            EXPECT_EQ(station->GetInventory()->Data()->GetTotalCountInInventory("fine_plank") +
                          station->CraftInventory()->Data()->GetTotalCountInInventory("fine_plank"),
                      1)
                << "nothing is taken";
        }
        // The station is taken away so that the next row can put a fresh one on the same spot.
        Home()->RemoveWgoData(station);
    }
}

// The station may fill while the craft runs; only a finish that does not wait for room gets this far.
TEST_F(WgoDataCraftHooksTest, WhatACraftMovesIntoAFullStationFillsItAndTheRestFallsThere) {
    // Eight stacks and the wood leave one slot free, which is what set_in needs to be allowed to
    // start. The sawdust takes that slot only afterwards.
    for (int stack = 0; stack < 8; ++stack) bench->GetInventory()->AddItemToInventory(New<Item>("plank", 20));
    bench->CraftInventory()->AddItemToInventory(New<Item>("fine_plank"));
    const Ref<CraftElementBase> element = Start(bench, "set_in");
    // Beside the wood and the planks, the last slot now holds a stack with room for four of the six sawdust.
    bench->GetInventory()->AddItemToInventory(New<Item>("sawdust", 16));
    WorkToTheEnd(bench);
    bench->GetCraftComponent()->TryFinishCurCraft();

    // Sixteen and four make a full stack of twenty, and the other two of the six fall. The finish
    // items leave no slot for the fine plank either.
    EXPECT_EQ(Held(bench, "sawdust"), 20) << "the finish items fill the stack";
    EXPECT_EQ(Dropped("sawdust"), 2);
    EXPECT_EQ(Dropped("fine_plank"), 1) << "the craft's input finds no slot";
    EXPECT_TRUE(element->CraftInput().All([](const Ref<Item>& item) { return item->IsEmpty(); }))
        << "what fell is not kept by the craft to be given out again";
}

// Only a finish that does not wait for room gets this far, as a zombie's or a work order's does.
TEST_F(WgoDataCraftHooksTest, AFuelLoadFinishedWithoutRoomFillsTheFurnaceAndBurnsTheRest) {
    const Ref<WgoData> furnace = Home()->AddWgoData("furnace", {6, 0, 6});
    // Three stacks of 100 and one of 95 make 395 in four slots, so only five of the load's ten
    // fit.
    for (int stack = 0; stack < 3; ++stack) furnace->GetInventory()->AddItemToInventory(New<Item>("fire", 100));
    furnace->GetInventory()->AddItemToInventory(New<Item>("fire", 95));
    furnace->CraftInventory()->AddItemToInventory(New<Item>("plank"));
    const Ref<CraftElementBase> load = Start(furnace, "fire");
    WorkToTheEnd(furnace);
    EXPECT_EQ(furnace->GetCraftComponent()->Status(), CraftComponentStatus::FinishDelayed) << "the load waits for room";
    EXPECT_EQ(load->CanFinishCraft(furnace), CraftStatus::NotEnoughSpaceInWgo);

    // Finishes the craft in spite of the missing room. The store is filled to 4 x 100 = 400 and
    // the remaining five are gone, neither held nor dropped.
    furnace->GetCraftComponent()->TryFinishCurCraft();
    EXPECT_EQ(Held(furnace, "fire"), 400);
    EXPECT_EQ(Dropped("fire"), 0) << "fuel never lies on the ground";
    EXPECT_EQ(Dropped("plank"), 0) << "the plank has burnt";
}

// The rows of polish pay 1 at tick 2 and 10 at tick 4. The differing amounts show which row paid:
// 11 means both paid once, while 12 would mean that the first had paid again.
TEST_F(WgoDataCraftHooksTest, ProgressPaysEachRowOnceAsItsTickIsPassed) {
    const Ref<CraftComponent> craft = bench->GetCraftComponent();
    Start(bench, "polish");

    craft->UpdateManual(1);
    EXPECT_EQ(bench->GetGameRes("shine"), 0);
    craft->UpdateManual(1);
    EXPECT_EQ(bench->GetGameRes("shine"), 1);
    // Two ticks in one call lead from 2 to 4, so a row must also be paid when its tick is reached
    // by a larger step.
    craft->UpdateManual(2);
    EXPECT_EQ(bench->GetGameRes("shine"), 11);
}

TEST_F(WgoDataCraftHooksTest, AnEndSetsValuesStarsAndDropsTheTechPoints) {
    Start(bench, "polish");
    WorkToTheEnd(bench);

    // The start set heat to 5, so this zero shows that the values of the finish were written after
    // those of the start.
    EXPECT_EQ(bench->GetGameRes("heat"), 0);
    EXPECT_EQ(bench->GetGameRes("finished"), 1);
    EXPECT_EQ(bench->GetGameRes("ended"), 1);
    EXPECT_EQ(bench->GetGameRes("reached_gold"), 0);
    // Quality 2 earns its own star and the one below it, but not the one above.
    EXPECT_EQ(bench->GetGameRes("reached_silver"), 1) << "the output is of quality 2";
    EXPECT_EQ(bench->GetGameRes("reached_bronze"), 1);
    EXPECT_EQ(RedTechPoints(), 2);
}

// The points of bake are kept as a value of the kiln when its work is done. Collecting turns the
// value into drops on the ground and sets it back to zero.
TEST_F(WgoDataCraftHooksTest, AnAutomaticCraftKeepsItsTechPointsUntilTheyAreCollected) {
    const Ref<WgoData> kiln = Home()->AddWgoData("kiln", {6, 0, 2});
    Start(kiln, "bake");
    WorkToTheEnd(kiln);
    EXPECT_EQ(kiln->GetGameRes("game_res_tech_red"), 3);
    // The count flushes the spawners first, so zero means that no points were let go, and not that
    // they are still on their way.
    EXPECT_EQ(RedTechPoints(), 0);

    kiln->ProcessReadyToFinishCraft();
    EXPECT_EQ(RedTechPoints(), 3);
    EXPECT_EQ(kiln->GetGameRes("game_res_tech_red"), 0);
    EXPECT_EQ(Dropped("plank"), 1) << "the output that waited in the kiln";
}

// The replaceWgoId of the craft decides the outcome: '0' leaves nothing, another id puts a new
// object on the spot, and with transferDataOnReplace the same record takes on the new definition.
TEST_F(WgoDataCraftHooksTest, ACraftCanLeaveNothingANewObjectOrTheSameObjectChanged) {
    Start(bench, "burn_down");
    WorkToTheEnd(bench);
    EXPECT_FALSE(World()->GetWgoData(bench->UniqueId()));

    const Ref<WgoData> old = Home()->AddWgoData("bench", {4, 0, 4});
    Start(old, "rebuild");
    WorkToTheEnd(old);
    // The new object has an id the test cannot know beforehand, so it is found by its definition.
    // This works while it is the only sturdy_bench, that is, before the reinforce craft below
    // makes another.
    const Ref<WgoData> rebuilt = World()->GetWgoData("sturdy_bench");
    ASSERT_TRUE(rebuilt);
    EXPECT_NE(rebuilt->UniqueId(), old->UniqueId());
    EXPECT_EQ(rebuilt->Position(), Vector3(4, 0, 4));
    EXPECT_EQ(rebuilt->GetGameRes("rebuilt"), 1) << "the rule runs on what stands there now";
    EXPECT_FALSE(World()->GetWgoData(old->UniqueId()));

    const Ref<WgoData> kept = Home()->AddWgoData("bench", {8, 0, 8});
    Start(kept, "reinforce");
    WorkToTheEnd(kept);
    // Here the unique id must survive, so the lookup by it has to give back the very same record.
    EXPECT_EQ(World()->GetWgoData(kept->UniqueId()), kept);
    EXPECT_EQ(kept->id, "sturdy_bench");
    EXPECT_EQ(kept->GetGameRes("reinforced"), 1);
    // Nine wood from the start items less the one that the craft used. A new sturdy_bench would
    // hold none, as its definition has no start items.
    EXPECT_EQ(Held(kept, "wood"), 8) << "the changed object keeps what it held";
}

}  // namespace
}  // namespace hollowmere
