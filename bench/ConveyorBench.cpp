#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "BenchVillage.h"
#include "ConveyorLines.h"
#include "game/conveyors/ConveyorSystem.h"
#include "game/conveyors/ConveyorSystemData.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/conveyors/components/ConveyorComponent.h"
#include "game/conveyors/components/ConveyorWorkbenchComponent.h"
#include "game/conveyors/presets/ConveyorPreset.h"
#include "game/conveyors/walkgraph/ConveyorWalkGraphReads.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/saves/ConveyorPresetSerializer.h"
#include "game/saves/ConveyorSaveSystem.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/objects/WgoPartBakedDataCollection.h"

namespace hollowmere {
namespace {

constexpr float INTERVAL = 1;

constexpr std::string_view BALANCE = R"(
constDefs: [{id: conveyor_system_update_interval, floatValue: 1}]
itemDefs: [{id: empty}, {id: inventory}, {id: craftInventory}, {id: wood, stackCount: 1000000}, {id: plank, stackCount: 1000000}]
worldZoneDefs: [{id: conveyor}]
wgoDefs:
  - {id: conveyor_cell, conveyorType: Cell, inventorySize: 1}
  - {id: conveyor_splitter, conveyorType: Splitter, inventorySize: 1}
  - {id: conveyor_chest, conveyorType: Chest, inventorySize: 4}
  - {id: conveyor_workbench, conveyorType: Workbench, interactionType: Craft, craftInventorySize: 10,
     isAutoCrafter: true, autocraftTickDuration: 1}
craftDefs:
  - {id: saw, craftsIn: [conveyor_workbench], isAuto: true, needItems: [wood], outputItems: plank=2, duration: 1}
)";

constexpr std::array<std::string_view, 4> PIECES = {"conveyor_cell", "conveyor_splitter", "conveyor_chest",
                                                    "conveyor_workbench"};

const ConveyorLines::Pieces LINE_PIECES{.chest = "conveyor_chest",
                                        .cell = "conveyor_cell",
                                        .splitter = "conveyor_splitter",
                                        .workbench = "conveyor_workbench",
                                        .ware = "wood"};

constexpr std::string_view YARD_SCENE =
    "{id: Yard, worldZones: [{id: conveyor, wholeZoneRect: [-100000, -100000, 200000, 200000]}]}";

// The conveyor zone covers the whole yard, and its pieces need no power.
struct ConveyorYard {
    explicit ConveyorYard(int cellCount) {
        StartVillageGame(BALANCE, game);
        BakePieces();
        game->gameSave->worldData->AddGameSceneData(Read<Ref<GameSceneData>>(ParseYaml(YARD_SCENE)));
        game->gameSave->worldData->PrepareForGame();
        scene = game->gameSave->worldData->GetGameSceneDataById("Yard");
        game->conveyorSystem->Init();
        // Laid out in one go, as a preset does: the zone counts its quality once at the end.
        const WorldZoneQualityBatch batch;
        ConveyorLines lines(scene, game->gameSave->conveyorSystemData, LINE_PIECES);
        lines.Lay(cellCount);
        sources = lines.Sources();
        game->conveyorSystem->ReconstructConveyorsCache();
    }

    // As the game bakes the pieces' templates when it loads; a piece without its record would log a warning for each
    // of its parts.
    static void BakePieces() {
        for (const std::string_view piece : PIECES)
            WgoPartBakedDataCollection::Instance()->AddOrUpdate(New<WgoPartBakedData>(std::string(piece)));
    }

    // The lines are laid with two wares in every five cells. Given two wares every fifth step, which it hands on one
    // a step, each source keeps its line at that load while the wares move on to the chest at the end. A workbench
    // takes its wood more slowly than that, so the lines that end in one fill up behind it.
    void FeedSources() const {
        for (const Ref<ConveyorWgoData>& source : sources)
            source->GetInventory()->AddItemToInventory(New<Item>(LINE_PIECES.ware, WARES_PER_FEED));
    }

    int ItemsOnBelts() const {
        int items = 0;
        for (const Ref<ConveyorComponent>& component : game->gameSave->conveyorSystemData->conveyorComponents) {
            const ConveyorElementType type = component->ElementType();
            if (type == ConveyorElementType::Cell || type == ConveyorElementType::Splitter)
                items += component->OwnInventory()->Data()->TotalItemsCount();
        }
        return items;
    }

    int PiecesThatMovedAnItem() const {
        int moves = 0;
        for (const Ref<ConveyorComponent>& component : game->gameSave->conveyorSystemData->conveyorComponents)
            moves += component->WasPerformedItemTransfer() ? 1 : 0;
        return moves;
    }

    static constexpr int WARES_PER_FEED = 2;
    static constexpr int FEED_PERIOD = 5;

    Ref<MainGame> game;
    Ref<GameSceneData> scene;
    std::vector<Ref<ConveyorWgoData>> sources;
};

// A few steps before those measured: the walk learns its order and the lines settle.
constexpr int WARM_UP_STEPS = 10;

void MeasureTransferSteps(benchmark::State& state, bool walksOnlyAwakeElements) {
    ConveyorYard yard(static_cast<int>(state.range(0)));
    yard.game->conveyorSystem->walksOnlyAwakeElements = walksOnlyAwakeElements;
    // The first step counts the power and lets each workbench find the zone's fuel holders, which they keep until
    // a piece joins or leaves; what is measured is the step of a line that runs.
    int step = 0;
    for (; step < WARM_UP_STEPS; ++step) {
        if (step % ConveyorYard::FEED_PERIOD == 0) yard.FeedSources();
        yard.game->conveyorSystem->CustomUpdate(INTERVAL);
        FreeUnreferenced();
    }
    for (auto _ : state) {
        if (step++ % ConveyorYard::FEED_PERIOD == 0) {
            state.PauseTiming();
            yard.FeedSources();
            state.ResumeTiming();
        }
        yard.game->conveyorSystem->CustomUpdate(INTERVAL);
        // As at the end of a frame: what the step let go of is freed, and the next step reuses its memory.
        state.PauseTiming();
        FreeUnreferenced();
        state.ResumeTiming();
    }
    state.counters["cells"] = static_cast<double>(state.range(0));
    // At the last step: the wares on cells and splitters, and the pieces that moved one, which stay close to each
    // other only while the lines keep running.
    state.counters["onBelts"] = yard.ItemsOnBelts();
    state.counters["moves"] = yard.PiecesThatMovedAnItem();
    // The pieces that may move something at the next step, and those that the last step entered.
    const ConveyorWalkGraph& graph = yard.game->gameSave->conveyorSystemData->walkGraph;
    state.counters["awake"] = graph.AwakeCount();
    state.counters["entered"] = graph.EnteredInLastStep();
    state.SetComplexityN(state.range(0));
}

// The goal is a median under 0.5 ms at 5,000 cells, with 2,000 wares moving, and a cost that grows with the count of
// cells. Every line holds two wares in five cells throughout.
void ConveyorTransferStep(benchmark::State& state) { MeasureTransferSteps(state, true); }

// The same steps with every piece visited at every step, as a yardstick for the walk over the pieces awake.
void ConveyorWholeWalkStep(benchmark::State& state) { MeasureTransferSteps(state, false); }
BENCHMARK(ConveyorWholeWalkStep)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMicrosecond);

BENCHMARK(ConveyorTransferStep)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMicrosecond)->Complexity();

// The goal is under 1 s at 50,000 cells: a stored layout read and laid out in place of the one in the world.
void ConveyorPresetLayout(benchmark::State& state) {
    ConveyorYard yard(static_cast<int>(state.range(0)));
    const Ref<ConveyorPresetSerializer> serializer = ConveyorSaveSystem::Serializer();
    const Ref<ConveyorPreset> written = New<ConveyorPreset>();
    for (const Ref<ConveyorComponent>& component : yard.game->gameSave->conveyorSystemData->conveyorComponents)
        written->wgoData.Add(component->WgoData());
    const Bytes bytes = serializer->Serialize(written);
    for (auto _ : state) {
        const Ref<ConveyorPreset> preset = As<ConveyorPreset>(serializer->Deserialize(TypeOf<ConveyorPreset>(), bytes));
        yard.game->conveyorSystem->isReconstructLocked = true;
        yard.game->conveyorSystem->Clear();
        ConveyorPreset::ApplyPreset(preset);
        yard.game->conveyorSystem->ReconstructConveyorsCache();
    }
}
BENCHMARK(ConveyorPresetLayout)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace hollowmere
