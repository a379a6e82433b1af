/*
 * Exercises a station's craft queue from adding a recipe to dropping its output, along with the
 * code around it: the craft system's timed checks, the registry of zombie workers, saving and
 * loading, and the helpers that explain or count crafts. The fixture places one chest and one
 * workbench, and crafts draw their inputs from that chest. Most tests queue a recipe, start it
 * with TryContinueFromQueue, fill its progress, let the short finishing hold pass and then compare
 * the stores with the queued drops. Oven tests advance by time instead of tool strikes.
 */
#include <set>

#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftDefExtensions.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftInteractionHandler.h"
#include "game/crafting/CraftParamsData.h"
#include "game/crafting/CraftQueueOutputIndicator.h"
#include "game/crafting/CraftStatusIconHelper.h"
#include "game/crafting/CraftSystem.h"
#include "game/crafting/CraftSystemData.h"
#include "game/definitions/ItemType.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/items/NeedItemData.h"
#include "game/items/drops/DropData.h"
#include "game/saves/GameSave.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/zombies/ZombieCraftActivity.h"
#include "game/zombies/ZombieHPActivity.h"
#include "game/zombies/ZombieWgoData.h"
#include "support/game/WorldDataTest.h"

namespace hollowmere {
namespace {

// The numbers the tests count with: the chest opens to the stations and starts with 3 wood, one
// plank run turns 1 wood into 4 planks over 4 ticks, and there is no gold, so gilded_plank cannot
// start unless a test adds some. Both recipes give plank, but in different amounts. The oven needs
// 5 seconds for a tick, and damp_logs makes zero fire on purpose.
constexpr const char* BALANCE = R"(
itemDefs:
  - {id: empty}
  - {id: inventory}
  - {id: wood, stackCount: 20}
  - {id: plank, stackCount: 50}
  - {id: gold}
  - {id: bread, stackCount: 20}
  - {id: dough, stackCount: 20}
  - {id: fire, stackCount: 20, isFuel: true}
wgoDefs:
  - {id: workbench, interactionType: Craft, craftInventorySize: 10}
  - {id: kitchen_oven, interactionType: Craft, craftInventorySize: 10, autocraftTickDuration: 5}
  - {id: chest, inventorySize: 10, openInMultiInventory: true, startItems: [wood=3]}
  - {id: furnace, interactionType: Craft, inventorySize: 2, craftInventorySize: 10}
  - {id: conveyor_workbench, conveyorType: Workbench, interactionType: Craft, craftInventorySize: 10}
craftDefs:
  - {id: plank, craftsIn: [workbench], needItems: [wood], outputItems: plank=4, duration: 4}
  - {id: gilded_plank, craftsIn: [workbench], needItems: [gold], outputItems: plank=1, duration: 2}
  - {id: bread, craftsIn: [kitchen_oven], isAuto: true, needItems: [dough], outputItems: bread=1, duration: 1}
  - {id: logs_to_fire, craftsIn: [furnace], isFuelCraft: true, needItems: [wood], addItemsToWgoOnFinish: fire=5, duration: 1}
  - {id: damp_logs, craftsIn: [furnace], isFuelCraft: true, needItems: [wood], addItemsToWgoOnFinish: fire=0, duration: 1}
  - {id: sweep_bench, craftsIn: [workbench], duration: 1}
  - {id: conveyor_planks, craftsIn: [conveyor_workbench], isAuto: true, needItems: [wood], outputItems: plank=2, duration: 2}
worldZoneDefs: [{id: yard}]
)";

class CraftComponentTest : public WorldDataTest {
protected:
    void SetUp() override {
        StartWorld(BALANCE);
        chest = Add("chest", 2);
        bench = Add("workbench", 4);
    }

    // Hides the base version to do what a continued game also needs: the active crafts are
    // registered again, and chest and bench are looked up anew, because the old references point
    // into the world from before the load. Craft elements a test took earlier are just as stale
    // and must be read again from Bench().
    void SaveAndLoad() {
        WorldDataTest::SaveAndLoad();
        game->gameSave->craftSystemData->RestoreActiveCrafts(World());
        chest = World()->GetWgoData("chest");
        bench = World()->GetWgoData("workbench");
    }

    Ref<WgoData> Add(std::string id, float x) { return Home()->AddWgoData(std::move(id), {x, 0, 1}); }
    Ref<CraftComponent> Bench() const { return bench->GetCraftComponent(); }

    // The returned element is the one the queue answers with, which need not be the one built
    // here: when the recipe merges with an equal one at the bottom, it is the earlier element with
    // a higher count.
    Ref<CraftElementBase> Queue(const Ref<WgoData>& station, std::string craftId, int count) {
        const auto params = New<CraftParamsData>(craftId, station, CraftParamsData::CraftParamsType::Common, -1);
        return station->GetCraftComponent()->AddToQueue(New<CraftElement>(craftId, count, DefNeeds(craftId), params));
    }

    static List<Ref<NeedItemData>> DefNeeds(const std::string& craftId) {
        return GameBalance::GetCraftDefBase(craftId)->needItems;
    }

    // The tool strikes until the current craft is full, then the short hold before it finishes passes.
    void WorkToTheEnd(const Ref<CraftComponent>& craft) {
        // Strikes for the whole total even if part is done. After 3 of 4 ticks this adds 4 more,
        // and the run still finishes just once, with 4 planks.
        craft->UpdateManual(craft->CurrentCraftElement()->TotalProgressTicks());
        // Full progress alone drops nothing; the output comes once the hold time has passed as
        // well, so both calls are needed in this order.
        craft->PreFinishUpdate(CraftComponent::FINISH_HELD_TIME);
    }

    // Adds up units, not drops, so one drop of 4 planks counts as 4. It looks only at drops still
    // queued in the scene.
    int Dropped(std::string_view itemId) const {
        return Home()->queuedDrops.Sum(
            [&](const auto& drop) { return drop->GetItem()->id == itemId ? drop->GetItem()->Count() : 0; });
    }

    int InChest(std::string_view itemId) const {
        return New<MultiInventory>(chest->GetInventory())->GetTotalCount(itemId);
    }

    Ref<WgoData> chest;
    Ref<WgoData> bench;
};

TEST_F(CraftComponentTest, QueuedRunsTakeTheirInputsAsEachStartsAndDropTheirOutputAtFullProgress) {
    const Ref<CraftElementBase> planks = Queue(bench, "plank", 1);
    EXPECT_EQ(Queue(bench, "plank", 1), planks) << "the same recipe at the bottom merges";
    Queue(bench, "gilded_plank", 1);
    EXPECT_EQ(planks->Count(), 2);
    EXPECT_EQ(Bench()->Status(), CraftComponentStatus::ReadyToStartCraft);

    ASSERT_TRUE(Bench()->TryContinueFromQueue(false));
    // Starting splits one run off the merged element: a count of 2 becomes a started element of 1
    // and a waiting one of 1. That is why the current element is not the one Queue returned.
    const Ref<CraftElementBase> running = Bench()->CurrentCraftElement();
    EXPECT_NE(running, planks);
    EXPECT_TRUE(running->IsStarted());
    EXPECT_EQ(running->Count(), 1);
    EXPECT_EQ(planks->Count(), 1);
    EXPECT_EQ(InChest("wood"), 2) << "only the started run takes its wood";
    EXPECT_EQ(Bench()->Status(), CraftComponentStatus::Started);

    Bench()->UpdateManual(3);
    // Three of four ticks, 3 / 4 = 0.75, and nothing has dropped yet.
    EXPECT_FLOAT_EQ(running->ProgressTimeNormalized(), 0.75f);
    EXPECT_EQ(Dropped("plank"), 0);
    WorkToTheEnd(Bench());
    EXPECT_EQ(Dropped("plank"), 4);

    // The second run started on its own; the gilded one waits without gold and is passed over.
    ASSERT_TRUE(Bench()->CurrentCraftElement());
    EXPECT_EQ(Bench()->CurrentCraftElement()->CraftId(), "plank");
    // The wood shows when each run pays: 3 at first, 2 after the first start, 1 after the second.
    // Queueing two runs took nothing in advance.
    EXPECT_EQ(InChest("wood"), 1);
    WorkToTheEnd(Bench());
    EXPECT_EQ(Dropped("plank"), 8);

    // The gilded plank is still queued and current, but it cannot start without gold. The queue is
    // therefore delayed, not finished, and the last wood stays in the chest.
    EXPECT_EQ(Bench()->Status(), CraftComponentStatus::QueueDelayed);
    EXPECT_EQ(Bench()->CraftElementsQueue().Count(), 1);
    EXPECT_EQ(Bench()->CurrentCraftElement()->GetCraftStatus(), CraftStatus::NotEnoughResources);
    EXPECT_EQ(InChest("wood"), 1);
}

TEST_F(CraftComponentTest, ARecipeWithoutInputsIsPassedOverForOneThatCanStart) {
    Queue(bench, "gilded_plank", 1);
    Queue(bench, "plank", 1);

    ASSERT_TRUE(Bench()->TryContinueFromQueue(false));
    EXPECT_EQ(Bench()->CurrentCraftElement()->CraftId(), "plank");
    // The started run now stands first in the queue, although the gilded plank was added before
    // it.
    EXPECT_EQ(Bench()->CraftElementsQueue()[0], Bench()->CurrentCraftElement());
}

// The queue picks its current element as soon as one is added, from the status the new element was given; a
// listener of that status may still change the stores, and then the pick follows what the stores now hold.
TEST_F(CraftComponentTest, AnAddedRecipeBecomesCurrentOnlyWhileItsInputsAreThere) {
    Queue(bench, "gilded_plank", 1);
    const Ref<CraftElementBase> ready = Queue(bench, "plank", 1);
    EXPECT_EQ(Bench()->CurrentCraftElement(), ready) << "the waiting gilded plank is passed over";
    EXPECT_EQ(ready->GetCraftStatus(), CraftStatus::OK);

    Bench()->RemoveFromQueue(ready, false);
    const auto params = New<CraftParamsData>("plank", bench, CraftParamsData::CraftParamsType::Common, -1);
    const Ref<CraftElementBase> robbed = New<CraftElement>("plank", 1, DefNeeds("plank"), params);
    // Beginning from Other makes the status given during the add a change, so the listener below
    // gets called.
    robbed->SetCraftStatus(CraftStatus::Other);
    // Empties the chest of wood in the middle of AddToQueue, after the new element has been given
    // its status and before the queue picks a current one. A pick that trusted the earlier status
    // would choose a plank run that can no longer start.
    const auto takeTheWood = [&](CraftStatus) {
        New<MultiInventory>(chest->GetInventory())->RemoveItemByCount("wood", InChest("wood"));
    };
    robbed->OnStatusChanged.Add(decltype(robbed->OnStatusChanged)::Listener{Unowned, takeTheWood});
    Bench()->AddToQueue(robbed);
    EXPECT_EQ(InChest("wood"), 0);
    ASSERT_EQ(Bench()->CraftElementsQueue().Count(), 2);
    EXPECT_EQ(Bench()->CurrentCraftElement()->CraftId(), "gilded_plank") << "nothing can start: the first is current";
}

TEST_F(CraftComponentTest, AHalfDoneRunSurvivesSaveAndContinue) {
    Queue(bench, "plank", 2);
    Bench()->TryContinueFromQueue(false);
    // Two of the four ticks, so a lost or restarted run would show as a different number after the
    // load.
    Bench()->UpdateManual(2);

    SaveAndLoad();

    const Ref<CraftElementBase> running = Bench()->CurrentCraftElement();
    ASSERT_TRUE(running);
    EXPECT_TRUE(running->IsStarted());
    EXPECT_EQ(running->ProgressTicks(), 2);
    EXPECT_EQ(Bench()->Status(), CraftComponentStatus::Started);
    // The two entries are the started run and the one still waiting, which were split when the
    // first began.
    EXPECT_EQ(Bench()->CraftElementsQueue().Count(), 2);
    EXPECT_TRUE(game->gameSave->craftSystemData->ActiveCrafts().Contains(Bench()));

    WorkToTheEnd(Bench());
    EXPECT_EQ(Dropped("plank"), 4);
    // The count goes 3, then 2 at the first start, then 1 when the next run starts by itself after
    // the load. Had the loaded run paid again, none would be left.
    EXPECT_EQ(InChest("wood"), 1) << "the saved run took its wood once, the next one now";
}

// The registry holds one craft activity and one HP activity for each zombie, and a later one takes
// the place of the earlier. Three AddWorker calls for two zombies leave two entries, and two HP
// activities of one zombie leave one, even though they name different stations.
TEST_F(CraftComponentTest, AZombieKeepsOneActivityOfEachKindAndTheyComeBackFromASave) {
    const Ref<ZombieWgoData> zombie = New<ZombieWgoData>();
    const Ref<ZombieWgoData> other = New<ZombieWgoData>();
    Ref<CraftSystemData> registry = game->gameSave->craftSystemData;
    registry->AddWorker(New<ZombieCraftActivity>(bench, zombie));
    const Ref<ZombieCraftActivity> replacement = New<ZombieCraftActivity>(bench, zombie);
    registry->AddWorker(replacement);
    registry->AddWorker(New<ZombieCraftActivity>(bench, other));
    registry->AddHPWorker(New<ZombieHPActivity>(bench, zombie));
    registry->AddHPWorker(New<ZombieHPActivity>(chest, zombie));
    EXPECT_EQ(registry->ZombieCraftActivities().Count(), 2);
    EXPECT_EQ(registry->TryGetCraftActivity(zombie), replacement);
    EXPECT_EQ(registry->ZombieHPActivities().Count(), 1);
    replacement->oneTickAnimationProgress = 0.5f;

    SaveAndLoad();
    registry = game->gameSave->craftSystemData;
    // The zombie object dates from before the load, yet it still finds its activity, so the lookup
    // cannot depend on the registry holding that same object.
    const Ref<ZombieCraftActivity> restored = registry->TryGetCraftActivity(zombie);
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->wgoUniqueId, bench->UniqueId());
    EXPECT_FLOAT_EQ(restored->oneTickAnimationProgress, 0.5f);
    // The chest was the second HP target given, so it is the one that must come back.
    EXPECT_EQ(registry->TryGetHPActivity(zombie)->wgoUniqueId, chest->UniqueId());
    registry->RemoveWorker(restored);
    EXPECT_FALSE(registry->TryGetCraftActivity(zombie));
    EXPECT_TRUE(registry->TryGetCraftActivity(other));
}

TEST_F(CraftComponentTest, ClearingDisarmsAFinishThatWasAboutToHappen) {
    Queue(bench, "plank", 2);
    Bench()->TryContinueFromQueue(false);
    // Four strikes fill the run and arm the finishing hold, but the hold has not passed, so the
    // output is still to come.
    Bench()->UpdateManual(4);
    ASSERT_TRUE(Bench()->HasPreFinishUpdate());

    // Clear has to drop the armed hold together with the queue. If it stayed armed, it would run
    // out during the next craft and finish that one with no progress made.
    Bench()->Clear();
    EXPECT_FALSE(Bench()->HasPreFinishUpdate());
    EXPECT_EQ(Bench()->Status(), CraftComponentStatus::Finished);
    EXPECT_FALSE(game->gameSave->craftSystemData->ActiveCrafts().Contains(Bench()));

    Queue(bench, "plank", 1);
    Bench()->TryContinueFromQueue(false);
    // One second of system time in steps of 0.2, enough for a leftover hold to run out while the
    // new run has had no tool strikes.
    for (int i = 0; i < 5; ++i) New<CraftSystem>()->CustomUpdate(0.2f);
    EXPECT_FALSE(Bench()->HasPreFinishUpdate());
    EXPECT_EQ(Dropped("plank"), 0) << "the next run must not finish without its progress";
}

TEST_F(CraftComponentTest, CancellingDropsTheTakenInputsAndKeepsTheRunQueued) {
    Queue(bench, "plank", 1);
    Bench()->TryContinueFromQueue(false);
    Bench()->Cancel();

    // The wood the run took lands on the ground as a drop. The run itself stays current and
    // unstarted, so it can be begun again.
    EXPECT_EQ(Dropped("wood"), 1);
    EXPECT_EQ(Bench()->Status(), CraftComponentStatus::Canceled);
    EXPECT_FALSE(Bench()->CurrentCraftElement()->IsStarted());
}

TEST_F(CraftComponentTest, AnOvenBatchAdvancesAloneAndWaitsToBeCollected) {
    const Ref<WgoData> oven = Add("kitchen_oven", 6);
    chest->GetInventory()->AddItemToInventory(New<Item>("dough", 2));
    Queue(oven, "bread", 1);
    const Ref<CraftComponent> craft = oven->GetCraftComponent();
    const Ref<CraftSystem> system = New<CraftSystem>();

    int steps = 0;
    // Nobody starts the batch by hand: the system's periodic check must do it. The limit of 10
    // steps keeps a failure from looping forever, and the check below holds it to one round of
    // CHECK_TURNS.
    while (!craft->IsStarted() && steps < 10) {
        system->CustomUpdate(0.2f);
        ++steps;
    }
    ASSERT_TRUE(craft->IsStarted()) << "the second-long retry starts the batch";
    EXPECT_LE(steps, CraftSystem::CHECK_TURNS);

    // Twenty-five steps of a fifth of a second fall just short of five seconds.
    for (int i = 0; i < 25; ++i) system->CustomUpdate(0.2f);
    EXPECT_EQ(craft->CurrentCraftElement()->ProgressTicks(), 0);
    system->CustomUpdate(0.2f);
    EXPECT_EQ(craft->CurrentCraftElement()->ProgressTicks(), 1);

    // The batch needs just one tick. These 0.6 seconds let the hold pass, after which the bread
    // waits in the oven and does not drop by itself.
    for (int i = 0; i < 3; ++i) system->CustomUpdate(0.2f);
    EXPECT_EQ(craft->Status(), CraftComponentStatus::ReadyToFinishAutoCraft);

    // Collecting is the step that drops the bread.
    oven->ProcessReadyToFinishCraft();
    EXPECT_EQ(Dropped("bread"), 1);
}

// The second-long checks of many waiting crafts fall in different steps of the second, and none waits longer.
TEST_F(CraftComponentTest, EachWaitingCraftIsLookedAtOnceASecondInATurnOfItsOwn) {
    constexpr int BENCHES = 10;
    List<Ref<CraftElementBase>> waiting;
    for (int i = 0; i < BENCHES; ++i) {
        const Ref<WgoData> station = Add("workbench", 5.0f + 0.3f * static_cast<float>(i));
        waiting.Add(Queue(station, "gilded_plank", 1));
        ASSERT_FALSE(station->GetCraftComponent()->TryContinueFromQueue(false)) << "there is no gold yet";
    }
    const Ref<CraftSystem> system = New<CraftSystem>();
    // One full round of checks first, so that each bench has been looked at and marked as lacking
    // gold. An OK seen later can then come only from a check made after the gold arrived.
    for (int step = 0; step < CraftSystem::CHECK_TURNS; ++step) system->CustomUpdate(0.2f);
    for (const Ref<CraftElementBase>& element : waiting)
        ASSERT_EQ(element->GetCraftStatus(), CraftStatus::NotEnoughResources);

    chest->GetInventory()->AddItemToInventory(New<Item>("gold", BENCHES));
    std::set<int> stepsWithChanges;
    // A value of -1 means not seen yet. Steps are counted from 1, so any recorded step passes the
    // check for at least 1 below.
    List<int> seenAt(BENCHES, -1);
    for (int step = 1; step <= CraftSystem::CHECK_TURNS; ++step) {
        system->CustomUpdate(0.2f);
        for (int i = 0; i < BENCHES; ++i) {
            // Only the first step at which a bench turns OK is recorded; later steps skip it.
            if (seenAt[i] >= 0 || waiting[i]->GetCraftStatus() != CraftStatus::OK) continue;
            seenAt[i] = step;
            stepsWithChanges.insert(step);
        }
    }
    for (int i = 0; i < BENCHES; ++i) EXPECT_GE(seenAt[i], 1) << "bench " << i << " was not looked at within a second";
    // Two different steps are enough to show that the checks are spread out. The test does not fix
    // which bench gets which turn.
    EXPECT_GT(stepsWithChanges.size(), 1u) << "all the checks fell in one step";
}

TEST_F(CraftComponentTest, CancellingAnOvenBatchGivesTheIngredientsBack) {
    const Ref<WgoData> oven = Add("kitchen_oven", 6);
    chest->GetInventory()->AddItemToInventory(New<Item>("dough", 1));
    Queue(oven, "bread", 1);
    const Ref<CraftComponent> craft = oven->GetCraftComponent();
    craft->TryContinueFromQueue(false);
    // The batch is kept in a reference because the cancel takes it out of the queue, and the
    // second attempt below needs the same element.
    const Ref<CraftElementBase> batch = craft->CurrentCraftElement();

    EXPECT_TRUE(craft->TryCancelKitchenBatch(batch));
    EXPECT_EQ(Dropped("dough"), 1);
    // Unlike Cancel, which leaves the run queued, cancelling a kitchen batch removes it as well as
    // dropping its dough.
    EXPECT_TRUE(craft->CraftElementsQueue().IsEmpty());
    EXPECT_FALSE(craft->TryCancelKitchenBatch(batch)) << "a batch that is gone cannot be cancelled twice";
}

TEST_F(CraftComponentTest, TheOvenStartsTheNextBatchOnceTheCurrentOneIsCancelled) {
    const Ref<WgoData> oven = Add("kitchen_oven", 6);
    // One dough for each batch. The dough of the cancelled batch falls to the ground, so the
    // second batch must find its own in the chest.
    chest->GetInventory()->AddItemToInventory(New<Item>("dough", 2));
    Queue(oven, "bread", 1);
    Queue(oven, "bread", 1);
    const Ref<CraftComponent> craft = oven->GetCraftComponent();
    craft->TryContinueFromQueue(false);
    ASSERT_TRUE(craft->TryCancelKitchenBatch(craft->CurrentCraftElement()));
    ASSERT_EQ(craft->CraftElementsQueue().Count(), 1);

    // Steps the component directly, without the craft system, for at most 6 seconds, and stops as
    // soon as the batch starts.
    for (int step = 0; step < 60 && !craft->CurrentCraftElement()->IsStarted(); ++step) craft->Update(0.1f);
    EXPECT_TRUE(craft->CurrentCraftElement()->IsStarted()) << "the second batch waits for nothing";
}

}  // namespace
}  // namespace hollowmere

namespace hollowmere {
namespace {

TEST_F(CraftComponentTest, TheQueueCountsRunsOfTheSameOutputOnly) {
    const Ref<CraftElementBase> planks = Queue(bench, "plank", 1);
    int count = 0;
    EXPECT_FALSE(CraftQueueOutputIndicator::TryGetQueueCount(Bench()->CraftElementsQueue(), planks, bench, count))
        << "one run shows no count";

    Queue(bench, "plank", 2);
    ASSERT_TRUE(CraftQueueOutputIndicator::TryGetQueueCount(Bench()->CraftElementsQueue(), planks, bench, count));
    // The added runs merge with the first, 1 + 2 = 3, and the count is written after a
    // multiplication sign.
    EXPECT_EQ(count, 3);
    EXPECT_EQ(CraftQueueOutputIndicator::Format(count), "\u00D73");

    Queue(bench, "gilded_plank", 1);
    EXPECT_FALSE(CraftQueueOutputIndicator::TryGetQueueCount(Bench()->CraftElementsQueue(), planks, bench, count))
        << "planks made four and one at a time cannot be summed into runs";
}

TEST_F(CraftComponentTest, AFuelCraftQueuesNoMoreRunsThanTheFurnaceHoldsAndNoneWithoutFuel) {
    const Ref<WgoData> furnace = Add("furnace", 7);
    // The element is prepared for the furnace before the cap is asked. The cap follows the room
    // for fuel and not the wood at hand: 20 runs asked give 8, although the chest holds 3 wood.
    const auto runsOf = [&](std::string craftId, int asked) {
        const auto params = New<CraftParamsData>(craftId, furnace, CraftParamsData::CraftParamsType::Common, -1);
        const auto element = New<CraftElement>(craftId, asked, DefNeeds(craftId), params);
        element->DoBeforeStartCalculations(furnace);
        return CraftInteractionHandler::FuelCraftCountCap(furnace, element, asked);
    };
    EXPECT_EQ(runsOf("logs_to_fire", 3), 3);
    EXPECT_EQ(runsOf("logs_to_fire", 20), 8) << "two stacks of twenty hold eight runs of five";
    EXPECT_EQ(runsOf("damp_logs", 3), 0) << "a run that makes no fuel cannot be divided by";
}

TEST_F(CraftComponentTest, ARecipeCanActuallyStartOnlyWhereItsItemsAre) {
    EXPECT_TRUE(CraftDefExtensions::CanActuallyStartCraft(GameBalance::GetCraftDef("plank"), bench));
    EXPECT_FALSE(CraftDefExtensions::CanActuallyStartCraft(GameBalance::GetCraftDef("gilded_plank"), bench));

    const List<Ref<NeedItemData>> needs = {New<NeedItemData>("wood", 1), New<NeedItemData>("plank", 2)};
    const auto combinations = CraftDefExtensions::ExpandNeedItemCombinations(needs, nullptr, bench);
    // Neither need has an alternative, so there is a single combination holding both in their
    // given order. The planks are in no store, which does not keep them out of the expansion.
    ASSERT_EQ(combinations.Count(), 1);
    EXPECT_EQ(combinations[0].Count(), 2);
    EXPECT_EQ(combinations[0][1]->id, "plank");
    EXPECT_NE(combinations[0][0], needs[0]) << "each combination holds copies";
    // No needs give no combinations at all, not one empty combination, so a caller cannot count on
    // a first entry.
    EXPECT_TRUE(CraftDefExtensions::ExpandNeedItemCombinations({}, nullptr, bench).IsEmpty());
}

// The reason a recipe's tooltip gives: a recipe that needs nothing, or one at a bench of the line, which the belt
// feeds, never lacks its items; one whose items are nowhere does.
TEST_F(CraftComponentTest, ARecipeLacksItsItemsOnlyWhereItNeedsSomeAndNoBeltBringsThem) {
    const Ref<WgoData> lineBench = Add("conveyor_workbench", 7);
    const struct {
        const char* craftId;
        Ref<WgoData> station;
        CraftStatus status;
    } cases[] = {
        {"plank", bench, CraftStatus::OK},
        {"gilded_plank", bench, CraftStatus::NotEnoughResources},
        {"sweep_bench", bench, CraftStatus::OK},
        {"conveyor_planks", lineBench, CraftStatus::OK},
    };
    // The plank row shows that the bench does reach the chest, so the gilded row fails for want of
    // gold alone. The sweep_bench recipe lists no needs at all.
    for (const auto& row : cases) {
        EXPECT_EQ(CraftDefExtensions::WhyCraftCannotStart(GameBalance::GetCraftDef(row.craftId), row.station).status,
                  row.status)
            << row.craftId;
    }
}

// Every step of a queued craft reads its definition, so one that no balance row names would fail at the first.
TEST_F(CraftComponentTest, ACraftThatTheBalanceLacksIsRefusedAndTheQueueGoesOn) {
    // Announced before the two adds below, since each of them is refused.
    log.ExpectError("#craft# No definition for craft [sawdust], it is not queued at [workbench]");
    const Ref<CraftElementBase> planks = Queue(bench, "plank", 1);
    const auto params = New<CraftParamsData>("sawdust", bench, CraftParamsData::CraftParamsType::Common, -1);
    // Built without a list of needs, because DefNeeds would look up the very definition that is
    // lacking.
    const Ref<CraftElementBase> sawdust = New<CraftElement>("sawdust", 1, params);

    // A refused element is still returned, so the return value does not tell whether it was
    // queued; the queue's count does. Adding at the bottom and on top are both tried.
    EXPECT_EQ(Bench()->AddToQueue(sawdust), sawdust);
    const Ref<CraftElementBase> onTop = New<CraftElement>("sawdust", 1, params);
    EXPECT_EQ(Bench()->AddToQueue(onTop, true), onTop);
    EXPECT_EQ(Bench()->CraftElementsQueue().Count(), 1);
    EXPECT_EQ(Bench()->CurrentCraftElement(), planks);
    ASSERT_TRUE(Bench()->TryContinueFromQueue(false));
    WorkToTheEnd(Bench());
    EXPECT_EQ(Dropped("plank"), 4);
}

// A save of an older release may hold crafts that the game no longer has: started, with what they took, or waiting.
TEST_F(CraftComponentTest, ALoadedQueueLetsGoOfCraftsThatNoLongerShipAndGivesBackWhatTheyTook) {
    Queue(bench, "plank", 1);
    ASSERT_TRUE(Bench()->TryContinueFromQueue(false));
    Queue(bench, "gilded_plank", 1);
    Queue(bench, "plank", 1);
    // The last plank run does not merge with the started one, so the queue holds a started plank,
    // a waiting gilded plank and a waiting plank.
    ASSERT_EQ(Bench()->CraftElementsQueue().Count(), 3);
    // Renaming queued elements before the save leaves two ids that no definition matches after the
    // load, one on a started run and one on a waiting run.
    Bench()->CraftElementsQueue()[0]->RenameCraft("old_plank");
    Bench()->CraftElementsQueue()[1]->RenameCraft("old_gilded_plank");
    SaveAndLoad();

    EXPECT_EQ(Bench()->DropCraftsThatNoLongerShip(), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[workbench] drops the craft [old_plank] from its queue"));
    // Only the started run had taken anything, so the waiting one is dropped without giving an
    // item back.
    EXPECT_EQ(Dropped("wood"), 1) << "the started run gives back its wood";
    ASSERT_EQ(Bench()->CraftElementsQueue().Count(), 1);
    EXPECT_EQ(Bench()->CurrentCraftElement()->CraftId(), "plank");
    EXPECT_EQ(Bench()->Status(), CraftComponentStatus::ReadyToStartCraft) << "the craft system starts what is left";
    // A second call finds nothing more to drop, so repeating it does not disturb the remaining
    // queue.
    EXPECT_EQ(Bench()->DropCraftsThatNoLongerShip(), 0);
    ASSERT_TRUE(Bench()->TryContinueFromQueue(false));
    WorkToTheEnd(Bench());
    EXPECT_EQ(Dropped("plank"), 4);
}

// The tool and talent matter only for the statuses that name them: Axe gives
// icon_axe_not_equipped, and talent_orange is set between icon_ and _not_enough. Both kinds of
// missing space share one picture, and Other shows the same one as missing items. No world is
// needed here, so this is a plain test without the fixture.
TEST(CraftStatusIconHelperTest, EachReasonHasItsPicture) {
    const struct {
        CraftStatus status;
        ItemType tool;
        const char* talent;
        const char* sprite;
    } cases[] = {
        {CraftStatus::DoesntHaveRequiredTool, ItemType::Axe, "", "icon_axe_not_equipped"},
        {CraftStatus::NotEnoughSpaceInWgo, ItemType::None, "", "craft_status_not_enough_space"},
        {CraftStatus::NotEnoughSpaceInMultiInventory, ItemType::None, "", "craft_status_not_enough_space"},
        {CraftStatus::NotEnoughMastery, ItemType::None, "talent_orange", "icon_talent_orange_not_enough"},
        {CraftStatus::NoExtension, ItemType::None, "", "craft_status_no_extension"},
        {CraftStatus::NotEnoughResources, ItemType::None, "", "craft_status_not_enough_items"},
        {CraftStatus::Other, ItemType::None, "", "craft_status_not_enough_items"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(CraftStatusIconHelper::CraftStatusIconName(row.status, row.tool, row.talent), row.sprite);
    }
}

}  // namespace
}  // namespace hollowmere
