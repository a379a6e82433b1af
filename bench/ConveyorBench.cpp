#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "AllocationCounter.h"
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

// A step's average over a feed period: the wares on cells and splitters, the pieces that moved one (which stay close to
// each other only while the lines keep running), the pieces that may move something at the next step, those that
// the step entered, and the times the step asked for memory (the feeding and the freeing after it not counted).
struct StepCounts {
    double onBelts = 0;
    double moves = 0;
    double awake = 0;
    double entered = 0;
    double allocations = 0;
};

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

    // One step as the bench runs it, fed at every fifth, and what it let go of freed. Returns the times the step
    // itself asked for memory.
    uint64_t Step(int step) const {
        if (step % FEED_PERIOD == 0) FeedSources();
        const uint64_t allocationsBefore = AllocationCount();
        game->conveyorSystem->CustomUpdate(INTERVAL);
        const uint64_t allocations = AllocationCount() - allocationsBefore;
        FreeUnreferenced();
        return allocations;
    }

    // Untimed steps after those measured, one feed period of them, from where the measured steps stopped. What a
    // single step moves depends on how long ago the sources were fed (at 50,000 cells from 18,000 to 25,000 wares), so
    // the counts are a step's average over the period and come out alike however many steps were measured.
    StepCounts CountOneFeedPeriod(int step) const {
        StepCounts counts;
        const ConveyorWalkGraph& graph = game->gameSave->conveyorSystemData->walkGraph;
        for (int counted = 0; counted < FEED_PERIOD; ++counted) {
            counts.allocations += static_cast<double>(Step(step + counted));
            counts.onBelts += ItemsOnBelts();
            counts.moves += PiecesThatMovedAnItem();
            counts.awake += graph.AwakeCount();
            counts.entered += graph.EnteredInLastStep();
        }
        counts.onBelts /= FEED_PERIOD;
        counts.moves /= FEED_PERIOD;
        counts.awake /= FEED_PERIOD;
        counts.entered /= FEED_PERIOD;
        counts.allocations /= FEED_PERIOD;
        return counts;
    }

    static constexpr int WARES_PER_FEED = 2;
    static constexpr int FEED_PERIOD = 5;

    Ref<MainGame> game;
    Ref<GameSceneData> scene;
    std::vector<Ref<ConveyorWgoData>> sources;
};

// The steps before those measured: the walk learns its order and the lines settle. The lines that end in a workbench
// fill up behind it for some 160 steps, and the steps until then move up to 7% more wares than those after; a
// large yard runs only a few hundred steps in a measurement, so it would be timed on more work a step than a small one
// that runs tens of thousands. A whole count of feeds, so that the first measured step is fed as at every size.
constexpr int WARM_UP_STEPS = 200;

// In the game a step comes once a second, after some sixty frames whose other work (the world, the zombies, the
// drawing) has long pushed the belts out of the processor's caches. Run back to back, the steps of a small yard find
// all of it still there, and those of a large one do not. Reading a buffer larger than the last cache between two
// steps makes every size start as the game's step does.
class CacheFlusher {
public:
    void Flush() {
        std::uint64_t sum = 0;
        for (std::size_t at = 0; at < buffer.size(); at += LINE) sum += buffer[at];
        benchmark::DoNotOptimize(sum);
    }

private:
    static constexpr std::size_t LINE = 64;
    static constexpr std::size_t SIZE = 96 * 1024 * 1024;  // three times the machine's last cache
    std::vector<std::uint8_t> buffer = std::vector<std::uint8_t>(SIZE, 1);
};

enum class StepStart { AsLeft, Cold };

void MeasureTransferSteps(benchmark::State& state, bool walksOnlyAwakeElements, StepStart start = StepStart::AsLeft) {
    ConveyorYard yard(static_cast<int>(state.range(0)));
    yard.game->conveyorSystem->walksOnlyAwakeElements = walksOnlyAwakeElements;
    std::optional<CacheFlusher> flusher;
    if (start == StepStart::Cold) flusher.emplace();
    // The first step counts the power and lets each workbench find the zone's fuel holders, which they keep until
    // a piece joins or leaves; what is measured is the step of a line that runs.
    int step = 0;
    for (; step < WARM_UP_STEPS; ++step) yard.Step(step);
    for (auto _ : state) {
        const bool isFed = step++ % ConveyorYard::FEED_PERIOD == 0;
        if (isFed || flusher) {
            state.PauseTiming();
            if (isFed) yard.FeedSources();
            if (flusher) flusher->Flush();
            state.ResumeTiming();
        }
        yard.game->conveyorSystem->CustomUpdate(INTERVAL);
        // As at the end of a frame: what the step let go of is freed, and the next step reuses its memory.
        state.PauseTiming();
        FreeUnreferenced();
        state.ResumeTiming();
    }
    state.counters["cells"] = static_cast<double>(state.range(0));
    const StepCounts counts = yard.CountOneFeedPeriod(step);
    state.counters["onBelts"] = counts.onBelts;
    state.counters["moves"] = counts.moves;
    state.counters["awake"] = counts.awake;
    state.counters["entered"] = counts.entered;
    state.counters["allocations"] = counts.allocations;
    state.SetComplexityN(state.range(0));
}

// The goal is a median under 0.5 ms at 5,000 cells, with 2,000 wares moving, and a cost that grows with the count of
// cells. Every line holds two wares in five cells throughout.
void ConveyorTransferStep(benchmark::State& state) { MeasureTransferSteps(state, true); }

// The same steps with every piece visited at every step, as a yardstick for the walk over the pieces awake.
void ConveyorWholeWalkStep(benchmark::State& state) { MeasureTransferSteps(state, false); }
BENCHMARK(ConveyorWholeWalkStep)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMicrosecond);

BENCHMARK(ConveyorTransferStep)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMicrosecond)->Complexity();

// The same steps, each after the caches were filled with other memory, as the game's steps come. No goal of its own:
// it tells how much of the rise from 5,000 to 50,000 cells above is the small yard's steps finding it all cached.
void ConveyorTransferStepFromCold(benchmark::State& state) { MeasureTransferSteps(state, true, StepStart::Cold); }
BENCHMARK(ConveyorTransferStepFromCold)
    ->Arg(500)
    ->Arg(5000)
    ->Arg(50000)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(400);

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
