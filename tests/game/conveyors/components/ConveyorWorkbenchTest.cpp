/*
 * Puts a workbench into small conveyor layouts and checks, mostly by counting items, what it takes
 * in, makes and puts out. The line tests place pieces, link them, connect the workbench to its
 * inlet and outlet, rebuild the conveyor caches, and only then put items in the source chest and
 * step. The counts rest on one wood giving two planks, and on wood being neither on the belt nor
 * in the store while a craft runs. The other tests step nothing: they ask a lone bench, or a craft
 * element built by hand, directly.
 */
#include "game/conveyors/ConveyorSystem.h"
#include "game/conveyors/ConveyorSystemData.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/conveyors/components/ConveyorComponent.h"
#include "game/conveyors/components/ConveyorCraftElement.h"
#include "game/conveyors/components/ConveyorWorkbenchComponent.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftParamsData.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/items/NeedItemData.h"
#include "game/saves/GameSave.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WorldData.h"
#include "support/game/ConveyorLineTest.h"

namespace hollowmere {
namespace {

class ConveyorWorkbenchTest : public ConveyorLineTest {
protected:
    // The first records have no heading of their own, so they continue the list that this text is
    // joined to; craftDefs opens a new key and so has to follow them. saw_planks is automatic and
    // doubles its input, while sweep names no outputItems, which the unit-count test depends on.
    std::string_view ExtraBalance() const override {
        return R"(
  - {id: conveyor_sawmill, conveyorType: Workbench, interactionType: Craft, craftInventorySize: 10,
     isAutoCrafter: true, autocraftTickDuration: 1}
  - {id: conveyor_bench, conveyorType: Workbench, interactionType: Craft, craftInventorySize: 10}
  - {id: conveyor_sawmill_without_room, conveyorType: Workbench, interactionType: Craft, craftInventorySize: 0,
     isAutoCrafter: true, autocraftTickDuration: 1}
  - {id: conveyor_cell_for_stone, conveyorType: Cell, inventorySize: 1, inventoryWhiteList: {itemsIds: [stone]}}
  - {id: fuel_box, interactionType: Chest, inventorySize: 4, isFuelContainer: true}
craftDefs:
  - {id: saw_planks, craftsIn: [conveyor_sawmill, conveyor_sawmill_without_room], isAuto: true, needItems: [wood], outputItems: plank=2, duration: 1}
  - {id: sweep, craftsIn: [conveyor_bench], isConveyorCraft: true, needItems: [stone], duration: 6}
)";
    }

    // Belt in from a chest of wood, belt out to a chest, with the sawmill between.
    void LayOutSawmillLine(int wood, const char* mill = "conveyor_sawmill", const char* outlet = "conveyor_cell") {
        source = Place("conveyor_chest", 0);
        in = Place("conveyor_cell", 1);
        // Has to be placed before the first Workbench() call below, which reads this field.
        sawmill = Place(mill, 2);
        out = {Place(outlet, 3), Place("conveyor_cell", 4)};
        Link(out[0], out[1]);
        sink = Place("conveyor_chest", 5);
        Link(source, in);
        Workbench()->Connect(in, ConveyorConnectionType::In, Direction::Left);
        Workbench()->Connect(out[0], ConveyorConnectionType::Out, Direction::Right);
        Link(out[1], sink);
        // Comes after the last link, so that the rebuilt caches cover the whole line before wood
        // enters it.
        Conveyors()->ReconstructConveyorsCache();
        Put(source, "wood", wood);
    }

    // Looks the component up from the sawmill field on each call, so it needs that field set and
    // follows whichever mill a test placed.
    Ref<ConveyorWorkbenchComponent> Workbench() const {
        return As<ConveyorWorkbenchComponent>(sawmill->GetConveyorComponent());
    }

    // Filled by the layout of each test that needs them; the ring test, for one, leaves in unset.
    Ref<ConveyorWgoData> source, in, sawmill, sink;
    List<Ref<ConveyorWgoData>> out;
};

TEST_F(ConveyorWorkbenchTest, AnAutomaticWorkbenchTakesWoodOffOneBeltAndPutsPlanksOnTheOther) {
    LayOutSawmillLine(3);

    Step(60);

    // Three wood at two planks each make six, and the sink holding six means that none is left on
    // the way.
    EXPECT_EQ(CountOf(sink, "plank"), 6);
    EXPECT_EQ(TotalOf("wood"), 0);
    EXPECT_EQ(TotalOf("plank"), 6);
}

// A piece taken off the belt for a store without room, or put out onto a belt piece that refuses it, would be lost:
// the sawmill leaves it where it lies.
TEST_F(ConveyorWorkbenchTest, NoPieceIsLostBetweenTheSawmillAndABeltThatCannotTakeIt) {
    LayOutSawmillLine(3, "conveyor_sawmill_without_room");
    Step(20);
    EXPECT_EQ(TotalOf("wood"), 3);
    // With no room in the store the belt simply backs up: one wood waits on the inlet cell and the
    // other two stay in the chest.
    EXPECT_EQ(CountOf(in, "wood"), 1);
}

TEST_F(ConveyorWorkbenchTest, ProductsThatTheOutletRefusesStayInTheSawmill) {
    LayOutSawmillLine(3, "conveyor_sawmill", "conveyor_cell_for_stone");
    Step(30);
    const Ref<Item> store = sawmill->CraftInventory()->Data();
    // A running craft has already used its wood but has not yet made its planks, so that one wood
    // is in neither count and is added back below.
    const bool midCraft = sawmill->GetCraftComponent()->IsStarted();
    const int wood = TotalOf("wood") + store->GetTotalCountInInventory("wood") + (midCraft ? 1 : 0);
    // Turns planks back into the wood they came from. With one craft done and none running, two
    // wood left plus 2 / 2 gives the three put in.
    EXPECT_EQ(wood + store->GetTotalCountInInventory("plank") / 2, 3);
    EXPECT_GT(store->GetTotalCountInInventory("plank"), 0);
    // TotalOf does not see the craft store, which holds planks at this point; zero here means that
    // none got onto the belt.
    EXPECT_EQ(TotalOf("plank"), 0);
}

TEST_F(ConveyorWorkbenchTest, AWorkbenchWithoutOutputsIsAnEndOfTheWalk) {
    const Ref<ConveyorWgoData> bench = Place("conveyor_bench", 0);
    const List<Ref<ConveyorComponent>>& ends = game->gameSave->conveyorSystemData->graphEndElements;
    // Placing the bench is enough to list it as an end: nothing is linked and the test makes no
    // cache rebuild itself.
    EXPECT_TRUE(ends.Contains(bench->GetConveyorComponent()));

    // Starts as None so that the Down expected below can only have been written by the call, which
    // sets a direction even when it returns false.
    Direction direction = Direction::None;
    EXPECT_FALSE(As<ConveyorWorkbenchComponent>(bench->GetConveyorComponent())
                     ->TryGetConnectorDirection(bench->UniqueId(), direction));
    EXPECT_EQ(direction, Direction::Down);
}

// A craft whose definition makes nothing used to count zero units, and the time of one unit divided by that.
TEST_F(ConveyorWorkbenchTest, AConveyorCraftWithoutOutputStillCountsOneUnit) {
    const Ref<ConveyorWgoData> bench = Place("conveyor_bench", 0);
    const auto params = New<CraftParamsData>("sweep", bench, CraftParamsData::CraftParamsType::Common, -1);
    const Ref<ConveyorCraftElement> craft = New<ConveyorCraftElement>("sweep", 1, params);

    EXPECT_EQ(craft->TotalProgressTicks(), 0);
    craft->Start(bench);

    EXPECT_EQ(craft->outputCount, 1);
    // The definition's duration of 6 over one counted unit gives 6 ticks; before Start the total
    // is still 0.
    EXPECT_EQ(craft->TotalProgressTicks(), 6);
    EXPECT_TRUE(craft->CaBeFinished());
}

// A craft that puts its units out one by one takes its needs once, before the first: the units after it need nothing.
TEST_F(ConveyorWorkbenchTest, AConveyorCraftWaitsForItsNeedsOnlyBeforeItsFirstUnit) {
    const Ref<ConveyorWgoData> bench = Place("conveyor_bench", 0);
    const auto params = New<CraftParamsData>("sweep", bench, CraftParamsData::CraftParamsType::Common, -1);
    const List<Ref<NeedItemData>> needs{New<NeedItemData>("stone", 1)};
    const Ref<ConveyorCraftElement> craft = New<ConveyorCraftElement>("sweep", 1, needs, params);

    EXPECT_EQ(craft->CanStartCraft(bench, nullptr), CraftStatus::NotEnoughResources) << "no stone at the bench";
    for (const int unit : {1, 2, 3}) {
        // Moves the unit index by hand. The bench still has no stone, so an OK here shows that the
        // needs are no longer looked at, not that they were met.
        craft->currentOutputIndex = unit;
        EXPECT_EQ(craft->CanStartCraft(bench, nullptr), CraftStatus::OK) << "unit " << unit;
    }
}

// A ring of splitters feeds a ring of cells, from which the sawmill takes its wood; stone rides along and is never
// used. However long the line runs, the walk ends every step and only the sawmill changes what there is.
TEST_F(ConveyorWorkbenchTest, ALongRunOverRingsKeepsEveryItemThatNoCraftUsed) {
    source = Place("conveyor_chest", 0);
    List<Ref<ConveyorWgoData>> splitters;
    for (int i = 0; i < 3; ++i) splitters.Add(Place("conveyor_splitter", static_cast<float>(i + 1)));
    Link(source, splitters[0]);
    Link(splitters[0], splitters[1]);
    Link(splitters[1], splitters[2]);
    // Closes the splitter ring. The second splitter also leads up into the cells, which is the way
    // out of it.
    Link(splitters[2], splitters[0]);
    const List<Ref<ConveyorWgoData>> loop = PlaceRow(3, 10);
    Link(splitters[1], loop[0], Direction::Up);
    // Closes the cell ring at the piece that is also the sawmill's inlet, so stone, which the mill
    // does not use, can ride on past it.
    Link(loop[2], loop[0]);
    sawmill = Place("conveyor_sawmill", 20);
    Workbench()->Connect(loop[2], ConveyorConnectionType::In, Direction::Left);
    out = PlaceRow(2, 21);
    sink = Place("conveyor_chest", 23);
    Workbench()->Connect(out[0], ConveyorConnectionType::Out, Direction::Right);
    Link(out[1], sink);
    Conveyors()->ReconstructConveyorsCache();
    Put(source, "wood", 40);
    Put(source, "stone", 5);

    Step(10000);

    const bool midCraft = sawmill->GetCraftComponent()->IsStarted();
    EXPECT_EQ(TotalOf("stone"), 5);
    // Thirty wood, eighteen planks and a running craft would give 30 + 9 + 1 = 40. The mill's own
    // store is not in this sum, so the check also expects it to hold no wood or planks at the end.
    EXPECT_EQ(TotalOf("wood") + TotalOf("plank") / 2 + (midCraft ? 1 : 0), 40);
    EXPECT_GT(CountOf(sink, "plank"), 0);
}

TEST_F(ConveyorWorkbenchTest, ABenchCraftsFromTheFuelHoldersOfItsZoneAsTheyComeAndGo) {
    const Ref<ConveyorWgoData> bench = Place("conveyor_bench", 0);
    // Asks the bench for its inventories anew on each call, so that a box added or removed in
    // between shows up in the next count.
    const auto stoneAtHand = [&] { return bench->GetCraftableMultiInventory()->GetTotalCount("stone"); };
    EXPECT_EQ(stoneAtHand(), 0);

    const Ref<WgoData> box = Home()->AddWgoData("fuel_box", {3, 0, 1});
    box->GetInventory()->AddItemToInventory(New<Item>("stone", 3));
    const Ref<WgoData> chest = Home()->AddWgoData("conveyor_chest", {4, 0, 1});
    chest->GetInventory()->AddItemToInventory(New<Item>("stone", 5));
    EXPECT_EQ(stoneAtHand(), 3) << "a box that joined after the last look; a chest that holds no fuel does not count";

    // Taking the box away drops the count from 3 to 0 although the chest with five stone still
    // stands there.
    MainGame::GetWorldData()->RemoveWgoDataFromGameScene(box);
    EXPECT_EQ(stoneAtHand(), 0);
}

}  // namespace
}  // namespace hollowmere
