#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Yaml.h"
#include "game/conveyors/ConveyorSystem.h"
#include "game/conveyors/ConveyorSystemData.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/conveyors/components/ConveyorCellComponent.h"
#include "game/conveyors/components/ConveyorSplitterComponent.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/saves/GameSave.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoDataDeath.h"
#include "game/world/data/WorldData.h"
#include "game/zombies/ZombieCraftActivity.h"
#include "game/zombies/ZombieWgoData.h"
#include "support/game/ConveyorLineTest.h"

namespace hollowmere {
namespace {

class ConveyorSystemTest : public ConveyorLineTest {
protected:
    Ref<ConveyorSystemData> Data() const { return game->gameSave->conveyorSystemData; }
};

TEST_F(ConveyorSystemTest, ALineMovesEachItemOneElementPerStepAndTakesTheNextUnitFromTheChest) {
    const Ref<ConveyorWgoData> source = Place("conveyor_chest", 0);
    const List<Ref<ConveyorWgoData>> cells = PlaceRow(2, 1);
    const Ref<ConveyorWgoData> sink = Place("conveyor_chest", 3);
    Link(source, cells[0]);
    Link(cells[1], sink);
    Put(source, "wood", 5);
    Put(cells[0], "stone");
    Put(cells[1], "plank");

    Step();

    EXPECT_EQ(CountOf(sink, "plank"), 1);
    EXPECT_EQ(ItemOn(cells[1]), "stone");
    EXPECT_EQ(ItemOn(cells[0]), "wood");
    EXPECT_EQ(CountOf(source, "wood"), 4);

    Step(10);
    EXPECT_EQ(CountOf(sink, "wood"), 5);
    EXPECT_EQ(CountOf(sink, "stone"), 1);
    EXPECT_EQ(TotalOf("wood"), 5);
}

TEST_F(ConveyorSystemTest, TheWalkStartsAtALineThatEndsInAPlainCell) {
    const List<Ref<ConveyorWgoData>> cells = PlaceRow(3, 0);
    Put(cells[0], "wood");

    Step();
    EXPECT_EQ(ItemOn(cells[1]), "wood");
    Step();
    EXPECT_EQ(ItemOn(cells[2]), "wood");
    Step();
    EXPECT_EQ(ItemOn(cells[2]), "wood");
    ASSERT_EQ(Data()->graphEndElements.Count(), 1);
    EXPECT_EQ(Data()->graphEndElements.First(), cells[2]->GetConveyorComponent());
}

TEST_F(ConveyorSystemTest, AStepRunsOnceTheIntervalIsReachedAndDropsTheSurplus) {
    const List<Ref<ConveyorWgoData>> cells = PlaceRow(2, 0);
    Put(cells[0], "wood");
    Data()->timer = 0.95f;

    Conveyors()->CustomUpdate(0.2f);

    EXPECT_EQ(ItemOn(cells[1]), "wood");
    EXPECT_EQ(Data()->timer, 0);
}

TEST_F(ConveyorSystemTest, WithoutPowerNothingMovesAndTheTimerStaysAtZero) {
    const List<Ref<ConveyorWgoData>> cells = PlaceRow(3, 0);
    Place("conveyor_power_source", 10);
    World()->RemoveWgoDataFromGameScene(generator);
    Put(cells[0], "wood");

    EXPECT_FALSE(Conveyors()->HasEnoughPower());
    Conveyors()->CustomUpdate(0.6f);
    Conveyors()->CustomUpdate(0.6f);

    EXPECT_EQ(ItemOn(cells[0]), "wood");
    EXPECT_EQ(Data()->timer, 0);
}

TEST_F(ConveyorSystemTest, APausedSystemKeepsItsTimeAndItems) {
    const List<Ref<ConveyorWgoData>> cells = PlaceRow(2, 0);
    Put(cells[0], "wood");
    Conveyors()->SetIsPaused(true);

    Step(3);

    EXPECT_EQ(ItemOn(cells[0]), "wood");
    EXPECT_EQ(Data()->timer, 0);
    EXPECT_FALSE(Conveyors()->soundsArePlayingThisUpdate);
}

TEST_F(ConveyorSystemTest, AFedRingHasTheFeederAsItsOnlyStartAndTheCellBeforeTheEntryAsItsEnd) {
    const Ref<ConveyorWgoData> feeder = Place("conveyor_cell", 0);
    const List<Ref<ConveyorWgoData>> ring = PlaceRow(3, 1);
    Link(ring[2], ring[0]);
    Link(feeder, ring[0]);
    Conveyors()->ReconstructConveyorsCache();

    ASSERT_EQ(Data()->graphStartElements.Count(), 1);
    EXPECT_EQ(Data()->graphStartElements.First(), feeder->GetConveyorComponent());
    ASSERT_EQ(Data()->graphEndElements.Count(), 1);
    EXPECT_EQ(Data()->graphEndElements.First(), ring[2]->GetConveyorComponent());
}

TEST_F(ConveyorSystemTest, AFullRingStaysAsItIs) {
    const Ref<ConveyorWgoData> feeder = Place("conveyor_cell", 0);
    const List<Ref<ConveyorWgoData>> ring = PlaceRow(3, 1);
    Link(ring[2], ring[0]);
    Link(feeder, ring[0]);
    Conveyors()->ReconstructConveyorsCache();
    for (const auto& [cell, item] : {std::pair{ring[0], "wood"}, {ring[1], "stone"}, {ring[2], "plank"}})
        Put(cell, item);
    Put(feeder, "wood");

    Step(3);

    EXPECT_EQ(ItemOn(ring[0]), "wood");
    EXPECT_EQ(ItemOn(ring[1]), "stone");
    EXPECT_EQ(ItemOn(ring[2]), "plank");
    EXPECT_EQ(ItemOn(feeder), "wood");
}

// Two rings upstream of one another, both full but for the element that closes the outer one: the cycle handling
// used to go round the inner ring for ever.
TEST_F(ConveyorSystemTest, ASecondCycleUpstreamEndsTheCycleHandling) {
    const Ref<ConveyorWgoData> feeder = Place("conveyor_chest", 0);
    const List<Ref<ConveyorWgoData>> inner = PlaceRow(3, 1);
    const List<Ref<ConveyorWgoData>> outer = PlaceRow(3, 10);
    Link(inner[2], inner[0]);
    Link(feeder, inner[0]);
    Link(inner[1], outer[0]);
    Link(outer[2], inner[1]);
    Conveyors()->ReconstructConveyorsCache();
    for (const auto& cell : {inner[0], inner[1], inner[2], outer[0], outer[1], outer[2]}) Put(cell, "stone");
    Put(feeder, "wood", 3);

    Step(20);

    EXPECT_EQ(TotalOf("stone"), 6);
    EXPECT_EQ(TotalOf("wood"), 3);
}

// Each splitter lets its due child in whatever its visit state, so a ring made only of splitters used to be walked
// round for ever.
TEST_F(ConveyorSystemTest, AFedRingOfSplittersIsWalkedOnce) {
    const Ref<ConveyorWgoData> feeder = Place("conveyor_chest", 0);
    List<Ref<ConveyorWgoData>> ring;
    for (int i = 0; i < 3; ++i) ring.Add(Place("conveyor_splitter", static_cast<float>(i + 1)));
    Link(ring[0], ring[1]);
    Link(ring[1], ring[2]);
    Link(ring[2], ring[0]);
    Link(feeder, ring[0]);
    const Ref<ConveyorWgoData> exit = Place("conveyor_chest", 9);
    Link(ring[1], exit, Direction::Up);
    Put(feeder, "wood", 4);

    Step(40);

    EXPECT_EQ(TotalOf("wood"), 4);
    EXPECT_GT(CountOf(exit, "wood"), 0);
}

// The system counts the zone's power from its events; a new game brings a new zone, whose count must not be the
// old one's.
TEST_F(ConveyorSystemTest, ANewGameCountsThePowerOfItsOwnZone) {
    PlaceRow(2, 0);
    EXPECT_TRUE(Conveyors()->HasEnoughPower());

    game->gameSave = New<GameSave>();
    World()->AddGameSceneData(Read<Ref<GameSceneData>>(
        ParseYaml("{id: Home, worldZones: [{id: conveyor, wholeZoneRect: [-100, -100, 200, 200]}]}")));
    World()->PrepareForGame();
    Conveyors()->RefreshNoPowerIconsIfNeeded();
    PlaceRow(2, 0);

    EXPECT_FALSE(Conveyors()->HasEnoughPower());
}

TEST_F(ConveyorSystemTest, RegisteringTwiceIsIgnoredAndWorkersAreKeptPerZombie) {
    const Ref<ConveyorWgoData> cell = Place("conveyor_cell", 0);
    Conveyors()->AddConveyorObject(cell->GetConveyorComponent());
    EXPECT_EQ(Data()->conveyorComponents.Count(), 1);

    Conveyors()->RemoveConveyorObject(cell->GetConveyorComponent());
    EXPECT_TRUE(Data()->conveyorComponents.IsEmpty());
    EXPECT_TRUE(Data()->graphEndElements.IsEmpty());

    // A zombie's second activity leaves its first in place, unlike the craft system's list.
    const Ref<ZombieWgoData> zombie = New<ZombieWgoData>();
    const Ref<ZombieWgoData> other = New<ZombieWgoData>();
    const Ref<ZombieCraftActivity> first = New<ZombieCraftActivity>(cell, zombie);
    const Ref<ZombieCraftActivity> othersActivity = New<ZombieCraftActivity>(cell, other);
    Conveyors()->AddWorker(first);
    Conveyors()->AddWorker(New<ZombieCraftActivity>(cell, zombie));
    Conveyors()->AddWorker(othersActivity);
    EXPECT_EQ(Data()->zombieCraftActivities.Count(), 2);
    EXPECT_EQ(Conveyors()->TryGetCraftActivity(zombie), first);
    EXPECT_EQ(Conveyors()->TryGetCraftActivity(other), othersActivity);

    Conveyors()->RemoveWorker(New<ZombieCraftActivity>(cell, zombie));
    EXPECT_FALSE(Conveyors()->TryGetCraftActivity(zombie)) << "any activity of the zombie takes its own out";
    EXPECT_EQ(Conveyors()->TryGetCraftActivity(other), othersActivity);
}

// Each step reads the layout as it stands: links made and cut, an inventory made anew and a layout taken down from
// its last piece between two steps are all seen by the next one.
TEST_F(ConveyorSystemTest, EachStepFollowsTheLayoutAsPiecesJoinAndLeaveAndTheLayoutIsCleared) {
    const Ref<ConveyorWgoData> woodChest = Place("conveyor_chest", 0);
    const Ref<ConveyorWgoData> stoneChest = Place("conveyor_chest", 1, 0);
    const List<Ref<ConveyorWgoData>> cells = PlaceRow(2, 1);
    const Ref<ConveyorWgoData> sink = Place("conveyor_chest", 3);
    Link(woodChest, cells[0]);
    Link(cells[1], sink);
    Put(woodChest, "wood", 20);
    Put(stoneChest, "stone", 20);
    Step(2);
    EXPECT_EQ(ItemOn(cells[1]), "wood");

    Link(stoneChest, cells[0], Direction::Down);
    Step(6);
    EXPECT_GT(CountOf(sink, "stone"), 0) << "a giver linked after the first steps";

    woodChest->GetConveyorComponent()->Disconnect(cells[0], ConveyorConnectionType::Out);
    Step();
    const int woodLeft = CountOf(woodChest, "wood");
    Step(4);
    EXPECT_EQ(CountOf(woodChest, "wood"), woodLeft) << "a giver cut off";

    stoneChest->GetConveyorComponent()->Disconnect(cells[0], ConveyorConnectionType::Out);
    Step(2);
    cells[1]->SetDataFromDefinition();
    Put(cells[1], "plank");
    Step();
    EXPECT_EQ(CountOf(sink, "plank"), 1) << "a cell whose inventory was made anew";

    Conveyors()->Clear();
    EXPECT_TRUE(Data()->conveyorComponents.IsEmpty());
    const List<Ref<ConveyorWgoData>> newCells = PlaceRow(2, 10);
    const Ref<ConveyorWgoData> newSink = Place("conveyor_chest", 12);
    Link(newCells[1], newSink);
    Put(newCells[0], "wood");
    Step(2);
    EXPECT_EQ(CountOf(newSink, "wood"), 1) << "a layout laid after the old one was cleared";
}

// A chest taken out of the world while still linked is gone once nothing holds it: the belt no longer takes from it.
// A piece that the player carries to another place keeps what it holds until it is put down again, whether it was
// lifted before the walk learnt the layout or after.
TEST_F(ConveyorSystemTest, APieceBeingMovedGivesNothingUntilItIsPutDown) {
    const List<Ref<ConveyorWgoData>> cells = PlaceRow(4, 1);
    Put(cells[0], "wood");
    Put(cells[1], "stone");
    cells[1]->SetIsMoving(true);

    Step(2);
    EXPECT_EQ(ItemOn(cells[1]), "stone");
    EXPECT_EQ(ItemOn(cells[0]), "wood");
    EXPECT_EQ(ItemOn(cells[2]), "");

    cells[1]->SetIsMoving(false);
    Step();
    EXPECT_EQ(ItemOn(cells[2]), "stone");
    EXPECT_EQ(ItemOn(cells[1]), "wood");

    cells[1]->SetIsMoving(true);
    Step(2);
    EXPECT_EQ(ItemOn(cells[3]), "stone");
    EXPECT_EQ(ItemOn(cells[1]), "wood") << "lifted after the walk learnt the layout";
    EXPECT_EQ(ItemOn(cells[2]), "");

    cells[1]->SetIsMoving(false);
    Step();
    EXPECT_EQ(ItemOn(cells[2]), "wood");
}

// The walk hears of each piece's record while it knows the layout, however often it learns the layout anew, and lets
// go of the record once the layout is taken down.
TEST_F(ConveyorSystemTest, TheWalkHearsOfALiftedPieceWhileItKnowsTheLayout) {
    const List<Ref<ConveyorWgoData>> cells = PlaceRow(3, 1);
    for (int relink = 0; relink < 3; ++relink) {
        cells[1]->GetConveyorComponent()->Disconnect(cells[2], ConveyorConnectionType::Out);
        Link(cells[1], cells[2]);
        Step();
    }
    Put(cells[1], "stone");
    cells[1]->SetIsMoving(true);
    Step(2);
    EXPECT_EQ(ItemOn(cells[1]), "stone") << "lifted after the walk learnt the layout anew";
    cells[1]->SetIsMoving(false);
    Step();
    EXPECT_EQ(ItemOn(cells[2]), "stone");

    Conveyors()->Clear();
    EXPECT_EQ(cells[1]->Watcher(), nullptr);
    cells[1]->SetIsMoving(true);
}

class ConveyorTakeDownTest : public ConveyorSystemTest {
protected:
    std::string_view ExtraBalance() const override {
        return "craftDefs: [{id: take_down, craftsIn: [conveyor_cell], isObjDestroyCraft: true, duration: 1000}]\n";
    }
};

// The walk keeps whether a piece has any craft queued; a craft that takes the piece down, queued after the walk learnt
// that answer, still keeps anything from being taken from it until the craft leaves the queue.
TEST_F(ConveyorTakeDownTest, APieceGivesNothingWhileACraftThatTakesItDownIsQueued) {
    const List<Ref<ConveyorWgoData>> cells = PlaceRow(3, 1);
    Put(cells[0], "wood");
    Step();
    ASSERT_EQ(ItemOn(cells[1]), "wood");

    const Ref<CraftComponent> craft = cells[1]->GetCraftComponent();
    ASSERT_TRUE(craft);
    const auto params = New<CraftParamsData>("take_down", cells[1], CraftParamsData::CraftParamsType::Common, -1);
    craft->AddDestroyCraft(New<CraftElement>("take_down", 1, params));
    ASSERT_TRUE(craft->IsDestroyingCraftActive());
    Step(2);
    EXPECT_EQ(ItemOn(cells[1]), "wood");
    EXPECT_EQ(ItemOn(cells[2]), "");

    craft->Clear();
    Step();
    EXPECT_EQ(ItemOn(cells[2]), "wood");
}

class ConveyorFrailCellTest : public ConveyorSystemTest {
protected:
    // Goes on with the list of the line's own definitions.
    std::string_view ExtraBalance() const override {
        return "  - {id: frail_cell, conveyorType: Cell, inventorySize: 1, quality: '-1', dropInventoryOnDeath: true,"
               " reviveOnDie: true}\n";
    }
};

// A piece that drops what it holds when it dies, and stays where it stood, takes from the belt again.
TEST_F(ConveyorFrailCellTest, APieceThatDroppedWhatItHeldOnDyingTakesAgain) {
    const List<Ref<ConveyorWgoData>> cells = PlaceRow(1, 1);
    const Ref<ConveyorWgoData> frail = Place("frail_cell", 2);
    Link(cells[0], frail);
    Put(cells[0], "wood");
    Put(frail, "stone");
    Step(2);
    ASSERT_EQ(ItemOn(frail), "stone");

    WgoDeath::HandleDeath(*frail);
    ASSERT_EQ(ItemOn(frail), "");
    Step();
    EXPECT_EQ(ItemOn(frail), "wood");
    EXPECT_EQ(ItemOn(cells[0]), "");
}

TEST_F(ConveyorSystemTest, AGiverTakenOutOfTheWorldWithoutBeingUnlinkedGivesNothingOnceItIsFreed) {
    Ref<ConveyorWgoData> source = Place("conveyor_chest", 0);
    const List<Ref<ConveyorWgoData>> cells = PlaceRow(1, 1);
    const Ref<ConveyorWgoData> sink = Place("conveyor_chest", 2);
    Link(source, cells[0]);
    Link(cells[0], sink);
    Put(source, "wood", 10);
    Step(2);
    ASSERT_EQ(CountOf(sink, "wood"), 1);

    World()->RemoveWgoDataFromGameScene(source);
    source = nullptr;
    FreeUnreferenced();
    Step(4);

    EXPECT_EQ(CountOf(sink, "wood"), 2);
    EXPECT_EQ(ItemOn(cells[0]), "");
}

// A listener of one giver's take cuts the merge cell's other giver off while the walk goes upstream through the
// first: the walk must not go on to the giver it no longer has.
TEST_F(ConveyorSystemTest, AGiverCutOffByATakeEarlierInTheWalkIsNotEnteredInThatStep) {
    const Ref<ConveyorWgoData> firstSource = Place("conveyor_chest", 0);
    const Ref<ConveyorWgoData> first = Place("conveyor_cell", 1);
    const Ref<ConveyorWgoData> merge = Place("conveyor_cell", 2);
    const Ref<ConveyorWgoData> second = Place("conveyor_cell", 2, 0);
    const Ref<ConveyorWgoData> secondSource = Place("conveyor_chest", 2, -1);
    Link(firstSource, first);
    Link(first, merge);
    Link(second, merge, Direction::Down);
    Link(secondSource, second, Direction::Down);
    Put(firstSource, "wood", 3);
    Put(secondSource, "stone", 3);
    const Ref<ConveyorComponent> mergeComponent = merge->GetConveyorComponent();
    const List<Ref<ConveyorWgoData>> givers = mergeComponent->ParentObjects();
    ASSERT_EQ(givers.Count(), 2);
    ASSERT_EQ(givers[0], first);
    int cuts = 0;
    first->GetInventory()->OnItemsAdd.Add(Unowned, [&](const List<Ref<Item>>&) {
        if (cuts++ == 0) mergeComponent->RemoveParentLink(second->UniqueId());
    });

    // As building mode leaves the layout: the walk starts at the merge cell.
    Conveyors()->ReconstructConveyorsCache();
    Step();

    EXPECT_EQ(cuts, 1);
    EXPECT_EQ(ItemOn(first), "wood");
    EXPECT_EQ(ItemOn(second), "") << "the cut-off giver took in the step that cut it off";
    EXPECT_EQ(CountOf(secondSource, "stone"), 3);
}

TEST_F(ConveyorSystemTest, AfterSaveAndContinueTheLineGoesOnWithNoItemLostOrDoubled) {
    const Ref<ConveyorWgoData> source = Place("conveyor_chest", 0);
    const List<Ref<ConveyorWgoData>> cells = PlaceRow(4, 1);
    const Ref<ConveyorWgoData> sink = Place("conveyor_chest", 5);
    Link(source, cells[0]);
    Link(cells[3], sink);
    Put(source, "wood", 6);
    Step(3);

    SaveAndLoad();
    game->gameSave->conveyorSystemData->PrepareForGame(World());
    Step(20);

    const Ref<ConveyorWgoData> loadedSink = As<ConveyorWgoData>(World()->GetWgoData(sink->UniqueId()));
    ASSERT_TRUE(loadedSink);
    EXPECT_EQ(CountOf(loadedSink, "wood"), 6);
    EXPECT_EQ(TotalOf("wood"), 6);
}

}  // namespace
}  // namespace hollowmere
