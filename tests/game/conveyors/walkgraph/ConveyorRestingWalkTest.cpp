#include <functional>
#include <string>
#include <vector>

#include "engine/reflect/Serializer.h"
#include "game/conveyors/ConveyorMovableItemData.h"
#include "game/conveyors/ConveyorSystem.h"
#include "game/conveyors/ConveyorSystemData.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/conveyors/components/ConveyorComponent.h"
#include "game/conveyors/components/ConveyorWorkbenchComponent.h"
#include "game/conveyors/walkgraph/ConveyorWalkGraph.h"
#include "game/crafting/CraftComponent.h"
#include "game/expressions/MireExpression.h"
#include "game/foundation/SGuid.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/saves/GameSave.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WorldData.h"
#include "support/game/ConveyorLineTest.h"

namespace hollowmere {
namespace {

// Every layout here runs four times from the same saved start, with the same things happening to it at the same
// steps: walking the whole graph at every step through every element's own calls, the same with the plain pieces
// entered from the walk graph, visiting only the pieces awake wherever it can, and choosing between the two at each
// step as the game does. After every step all runs must leave every piece with the same items, the same saved fields
// and the same moves to show.
class ConveyorRestingWalkTest : public ConveyorLineTest {
protected:
    using Happenings = std::function<void(int step)>;

    std::string_view ExtraBalance() const override {
        return R"(
  - {id: conveyor_sawmill, conveyorType: Workbench, interactionType: Craft, craftInventorySize: 10,
     isAutoCrafter: true, autocraftTickDuration: 1}
craftDefs:
  - {id: saw_planks, craftsIn: [conveyor_sawmill], isAuto: true, needItems: [wood], outputItems: plank=2, duration: 1}
)";
    }

    Ref<ConveyorSystemData> Data() const { return game->gameSave->conveyorSystemData; }

    // The record at that place in the scene, which is the same in both runs.
    Ref<WgoData> Record(int index) const { return Home()->wgoDataList[index]; }
    Ref<ConveyorWgoData> Piece(int index) const { return As<ConveyorWgoData>(Record(index)); }
    int IndexOf(const Ref<WgoData>& record) const { return Home()->wgoDataList.IndexOf(record); }

    static std::string Describe(const List<Ref<Item>>& items) {
        std::string text;
        for (const Ref<Item>& item : items) text += item->id + "x" + std::to_string(item->Count()) + " ";
        return text;
    }

    static std::string Describe(const Ref<ConveyorMovableItemData>& move) {
        if (!move) return "-";
        const std::string from = move->isCommon ? "" : " from storage";
        return move->itemId + "@" + std::to_string(static_cast<int>(move->direction)) + from;
    }

    std::vector<std::string> Picture() const {
        std::vector<std::string> picture;
        for (const Ref<WgoData>& record : Home()->wgoDataList) {
            std::string line = record->id + " holds " + Describe(record->GetInventory()->Data()->GetInventory());
            if (record->CraftInventory())
                line += "crafts " + Describe(record->CraftInventory()->Data()->GetInventory());
            const Ref<ConveyorWgoData> piece = As<ConveyorWgoData>(record);
            const Ref<ConveyorComponent> component = piece ? piece->GetConveyorComponent() : nullptr;
            if (component) {
                const std::vector<std::uint8_t> saved = SerializeGraph(component);
                line += " in " + Describe(component->InItem()) + " out " + Describe(component->OutItem());
                line += " saved " + std::string(saved.begin(), saved.end());
            }
            picture.push_back(std::move(line));
        }
        return picture;
    }

    std::vector<std::vector<std::string>> Run(int steps, bool onlyAwake, float mostAwakeShareToFollow,
                                              const Happenings& happenings, bool fromGraph = true) {
        Conveyors()->walksOnlyAwakeElements = onlyAwake;
        Conveyors()->mostAwakeShareToFollow = mostAwakeShareToFollow;
        Conveyors()->entersPlainPiecesFromGraph = fromGraph;
        followedSteps = 0;
        std::vector<std::vector<std::string>> pictures;
        for (int step = 0; step < steps; ++step) {
            happenings(step);
            Step();
            if (Data()->walkGraph.LastStepFollowed()) ++followedSteps;
            pictures.push_back(Picture());
        }
        return pictures;
    }

    void Restore(const std::vector<std::uint8_t>& bytes) {
        game->gameSave = DeserializeGraph<GameSave>(bytes);
        StepFrames();
        World()->PrepareForGame();
        Data()->PrepareForGame(World());
    }

    void ExpectTheSameMovesBothWays(int steps, const Happenings& happenings = [](int) {}) {
        Conveyors()->ReconstructConveyorsCache();
        const std::vector<std::uint8_t> start = SerializeGraph(game->gameSave);
        const float gameShare = Conveyors()->mostAwakeShareToFollow;
        const std::vector<std::vector<std::string>> whole = Run(steps, false, gameShare, happenings, false);
        Restore(start);
        const std::vector<std::vector<std::string>> fromGraph = Run(steps, false, gameShare, happenings);
        Restore(start);
        const std::vector<std::vector<std::string>> resting = Run(steps, true, 1, happenings);
        EXPECT_GT(followedSteps, steps / 2) << "most steps visit only the pieces awake";
        Restore(start);
        const std::vector<std::vector<std::string>> chosen = Run(steps, true, gameShare, happenings);

        ExpectSamePictures(whole, fromGraph, "from the graph");
        ExpectSamePictures(whole, resting, "resting");
        ExpectSamePictures(whole, chosen, "as the game chooses");
    }

    static void ExpectSamePictures(const std::vector<std::vector<std::string>>& whole,
                                   const std::vector<std::vector<std::string>>& other, const char* way) {
        for (std::size_t step = 0; step < whole.size(); ++step) {
            ASSERT_EQ(whole[step].size(), other[step].size()) << way << " after step " << step;
            for (std::size_t piece = 0; piece < whole[step].size(); ++piece)
                ASSERT_EQ(whole[step][piece], other[step][piece])
                    << way << ": piece " << piece << " after step " << step;
        }
    }

    void SaveAndContinue() {
        SaveAndLoad();
        Data()->PrepareForGame(World());
    }

    int followedSteps = 0;
};

// Two sources into one belt, a side chest that takes from it and gives on, a player who takes from the belt and
// puts on it, and a giver that is linked and cut off while the line runs.
TEST_F(ConveyorRestingWalkTest, LinesAndChestsMakeTheSameMoves) {
    const Ref<ConveyorWgoData> wood = Place("conveyor_chest", 0);
    const Ref<ConveyorWgoData> stone = Place("conveyor_chest", 0, 0);
    const List<Ref<ConveyorWgoData>> belt = PlaceRow(8, 1);
    const Ref<ConveyorWgoData> middle = Place("conveyor_chest", 9);
    const List<Ref<ConveyorWgoData>> tail = PlaceRow(4, 10);
    const Ref<ConveyorWgoData> sink = Place("conveyor_chest", 14);
    const Ref<ConveyorWgoData> late = Place("conveyor_chest", 5, 0);
    Link(wood, belt[0]);
    Link(stone, belt[0], Direction::Down);
    Link(belt[7], middle);
    Link(middle, tail[0]);
    Link(tail[3], sink);
    Put(wood, "wood", 12);
    Put(stone, "stone", 6);
    Put(late, "plank", 5);
    Put(belt[4], "plank");
    const int cell = IndexOf(belt[3]);
    const int lateGiver = IndexOf(late);
    const int joined = IndexOf(belt[5]);

    ExpectTheSameMovesBothWays(60, [&](int step) {
        const Ref<Inventory> onBelt = Piece(cell)->GetInventory();
        if (step % 7 == 3 && !onBelt->Data()->GetInventory().IsEmpty())
            onBelt->RemoveItemById(onBelt->Data()->GetInventory().First()->id);
        if (step % 11 == 5) Put(Piece(cell), "stone");
        if (step == 15) Link(Piece(lateGiver), Piece(joined), Direction::Down);
        if (step == 30)
            Piece(lateGiver)->GetConveyorComponent()->Disconnect(Piece(joined), ConveyorConnectionType::Out);
        if (step == 40) Put(Piece(lateGiver), "wood", 3);
    });
}

// A fed ring of splitters with an exit, and a fed ring of cells with a second ring upstream of it, whose cycle
// handling begins in the middle of the walk.
TEST_F(ConveyorRestingWalkTest, RingsAndCyclesUpstreamMakeTheSameMoves) {
    const Ref<ConveyorWgoData> feeder = Place("conveyor_chest", 0);
    List<Ref<ConveyorWgoData>> splitters;
    for (int i = 0; i < 3; ++i) splitters.Add(Place("conveyor_splitter", static_cast<float>(i + 1)));
    Link(splitters[0], splitters[1]);
    Link(splitters[1], splitters[2]);
    Link(splitters[2], splitters[0]);
    Link(feeder, splitters[0]);
    const List<Ref<ConveyorWgoData>> exit = PlaceRow(3, 5);
    const Ref<ConveyorWgoData> exitChest = Place("conveyor_chest", 8);
    Link(splitters[1], exit[0], Direction::Up);
    Link(exit[2], exitChest);

    const Ref<ConveyorWgoData> ringFeeder = Place("conveyor_chest", 20);
    const List<Ref<ConveyorWgoData>> inner = PlaceRow(4, 21);
    const List<Ref<ConveyorWgoData>> outer = PlaceRow(3, 30);
    Link(inner[3], inner[0]);
    Link(ringFeeder, inner[0]);
    Link(inner[1], outer[0]);
    Link(outer[2], inner[1]);
    const List<Ref<ConveyorWgoData>> away = PlaceRow(2, 40);
    Link(inner[2], away[0]);
    Put(feeder, "wood", 15);
    Put(ringFeeder, "stone", 10);
    Put(outer[1], "plank");
    Put(inner[3], "wood");

    ExpectTheSameMovesBothWays(80);
}

// A belt into a splitter whose two branches take in turn, with a stack among the lone units, and somebody listening to
// the splitter and to one branch from the tenth step on.
TEST_F(ConveyorRestingWalkTest, ASplitterBetweenBeltsMakesTheSameMovesHeardOrNot) {
    const Ref<ConveyorWgoData> source = Place("conveyor_chest", 0);
    const List<Ref<ConveyorWgoData>> belt = PlaceRow(3, 1);
    const Ref<ConveyorWgoData> splitter = Place("conveyor_splitter", 4);
    const List<Ref<ConveyorWgoData>> straight = PlaceRow(2, 5);
    const List<Ref<ConveyorWgoData>> side = PlaceRow(2, 8);
    const Ref<ConveyorWgoData> straightSink = Place("conveyor_chest", 7);
    const Ref<ConveyorWgoData> sideSink = Place("conveyor_chest", 10);
    Link(source, belt[0]);
    Link(belt[2], splitter);
    Link(splitter, straight[0]);
    Link(splitter, side[0], Direction::Up);
    Link(straight[1], straightSink);
    Link(side[1], sideSink);
    Put(source, "wood", 14);
    Put(belt[1], "stone", 2);
    const int splitterAt = IndexOf(splitter);
    const int sideAt = IndexOf(side[0]);

    ExpectTheSameMovesBothWays(40, [&](int step) {
        if (step != 10) return;
        for (const int heard : {splitterAt, sideAt}) {
            const Ref<Inventory> inventory = Piece(heard)->GetInventory();
            inventory->OnItemsAdd.Add(Unowned, [](const List<Ref<Item>>&) {});
            inventory->OnItemsRemove.Add(Unowned, [](const List<Ref<Item>>&) {});
        }
    });
}

// The sawmill line, whose workbench takes and gives outside the walk, with the power cut and restored and the game
// saved and continued while it runs.
TEST_F(ConveyorRestingWalkTest, AWorkbenchLineThroughPowerLossAndALoadMakesTheSameMoves) {
    const Ref<ConveyorWgoData> source = Place("conveyor_chest", 0);
    const List<Ref<ConveyorWgoData>> in = PlaceRow(3, 1);
    const Ref<ConveyorWgoData> sawmill = Place("conveyor_sawmill", 4);
    const List<Ref<ConveyorWgoData>> out = PlaceRow(3, 5);
    const Ref<ConveyorWgoData> sink = Place("conveyor_chest", 8);
    Link(source, in[0]);
    const auto workbench = As<ConveyorWorkbenchComponent>(sawmill->GetConveyorComponent());
    workbench->Connect(in[2], ConveyorConnectionType::In, Direction::Left);
    workbench->Connect(out[0], ConveyorConnectionType::Out, Direction::Right);
    Link(out[2], sink);
    Put(source, "wood", 20);
    const int generatorAt = IndexOf(generator);

    ExpectTheSameMovesBothWays(90, [&](int step) {
        if (step == 20) World()->RemoveWgoDataFromGameScene(Record(generatorAt));
        if (step == 26) Home()->AddWgoData("generator", {-50, 0, -50});
        if (step == 45) SaveAndContinue();
    });
}

// A long belt with one item: only the item's cell and the one it moves to are visited at each step.
TEST_F(ConveyorRestingWalkTest, AStandingLineRestsAndAMovingItemWakesOnlyItsNeighbours) {
    const List<Ref<ConveyorWgoData>> belt = PlaceRow(40, 0);
    const Ref<ConveyorWgoData> sink = Place("conveyor_chest", 40);
    Link(belt[39], sink);
    Put(belt[0], "wood");

    Step(3);
    const ConveyorWalkGraph& graph = Data()->walkGraph;
    EXPECT_TRUE(graph.LastStepFollowed());
    EXPECT_LE(graph.AwakeCount(), 3);
    EXPECT_LE(graph.EnteredInLastStep(), 3);
    EXPECT_EQ(ItemOn(belt[3]), "wood");

    Step(40);
    EXPECT_EQ(CountOf(sink, "wood"), 1);
    EXPECT_EQ(graph.AwakeCount(), 0) << "nothing left that could move";

    Put(belt[10], "stone");
    EXPECT_EQ(graph.AwakeCount(), 2) << "the cell put on and the one after it";
    Step();
    EXPECT_EQ(ItemOn(belt[11]), "stone");
}

// A script fills its chest without the inventory's events; the belt behind it still wakes.
TEST_F(ConveyorRestingWalkTest, AChestThatAScriptFillsWakesItsRestingBelt) {
    const Ref<ConveyorWgoData> source = Place("conveyor_chest", 0);
    const List<Ref<ConveyorWgoData>> belt = PlaceRow(3, 1);
    Link(source, belt[0]);
    Step(3);
    ASSERT_EQ(Data()->walkGraph.AwakeCount(), 0);

    EXPECT_EQ(New<MireExpression>("AddItemToWgoInv('wood', 2)")->Evaluate(source), "True");
    Step();

    EXPECT_EQ(ItemOn(belt[0]), "wood");
}

// A record listed as a cell's giver may have no conveyor part, as a save can leave it: the graph hears nothing of it,
// so the cell stays awake, and the belt behind it carries on as before.
TEST_F(ConveyorRestingWalkTest, ACellWhoseGiverHasNoConveyorPartStaysAwakeAndCarriesOn) {
    const List<Ref<ConveyorWgoData>> belt = PlaceRow(3, 1);
    const Ref<ConveyorWgoData> sink = Place("conveyor_chest", 4);
    Link(belt[2], sink);
    const Ref<ConveyorWgoData> partless = New<ConveyorWgoData>();
    partless->SetUniqueId(SGuid::NewGuid());
    belt[0]->GetConveyorComponent()->AddParentData(partless, Direction::Left);
    ConveyorWalkGraph::NoteLinksChanged();
    Put(belt[0], "wood");

    Step(6);

    EXPECT_EQ(CountOf(sink, "wood"), 1);
    const ConveyorWalkGraph& graph = Data()->walkGraph;
    EXPECT_TRUE(graph.LastStepFollowed());
    EXPECT_EQ(graph.AwakeCount(), 1) << "only the cell whose giver nobody hears";
    Put(belt[1], "stone");
    Step(2);
    EXPECT_EQ(CountOf(sink, "stone"), 1);
}

// The graph hears its pieces through watchers of its own, which last one build: built anew after a link changed it
// hears its resting belt again, and once it lets go of its pieces no inventory or craft queue tells it anything.
TEST_F(ConveyorRestingWalkTest, AGraphBuiltAnewHearsItsPiecesAndOneClearedLeavesThemUnwatched) {
    const List<Ref<ConveyorWgoData>> belt = PlaceRow(3, 1);
    const Ref<ConveyorWgoData> sawmill = Place("conveyor_sawmill", 4);
    const auto workbench = As<ConveyorWorkbenchComponent>(sawmill->GetConveyorComponent());
    workbench->Connect(belt[2], ConveyorConnectionType::In, Direction::Left);
    Step(3);
    Link(Place("conveyor_chest", 0), belt[0]);
    Step(3);
    ConveyorWalkGraph& graph = Data()->walkGraph;
    ASSERT_TRUE(graph.LastStepFollowed());
    const int awakeBefore = graph.AwakeCount();
    Put(belt[1], "wood");
    EXPECT_EQ(graph.AwakeCount(), awakeBefore + 2) << "the rebuilt graph heard the cell and woke it and its taker";

    const Ref<CraftComponent> craft = sawmill->CraftComponentIfMade();
    ASSERT_TRUE(craft);
    EXPECT_TRUE(craft->QueueWatcher());
    graph.Clear();
    for (const Ref<ConveyorWgoData>& piece : belt) EXPECT_FALSE(piece->GetInventory()->Watcher()) << piece->id;
    EXPECT_FALSE(sawmill->GetInventory()->Watcher());
    EXPECT_FALSE(craft->QueueWatcher());
}

}  // namespace
}  // namespace hollowmere
