#include <benchmark/benchmark.h>

#include <array>

#include "BenchVillage.h"
#include "game/conveyors/ConveyorComponent.h"
#include "game/conveyors/ConveyorPreset.h"
#include "game/conveyors/ConveyorSystem.h"
#include "game/conveyors/ConveyorSystemData.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/conveyors/ConveyorWorkbenchComponent.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/saves/ConveyorPresetSerializer.h"
#include "game/saves/ConveyorSaveSystem.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/objects/WgoPartBakedDataCollection.h"

namespace hollowmere {
namespace {

constexpr int CELLS_PER_LINE = 50;
constexpr int LINES_PER_SPLITTER = 2;
constexpr int LINES_PER_WORKBENCH = 5;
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

constexpr std::string_view YARD_SCENE =
    "{id: Yard, worldZones: [{id: conveyor, wholeZoneRect: [-100000, -100000, 200000, 200000]}]}";

// Lines of fifty cells from a chest of wood to a chest, laid in rows inside the conveyor zone. Every other line ends
// in a splitter with two short branches and every fifth in a workbench, so that 5,000 cells hold the 50 splitters
// and 20 workbenches of the goal; two items in five cells are under way.
struct ConveyorYard {
    explicit ConveyorYard(int cellCount) {
        StartVillageGame(BALANCE, game);
        BakePieces();
        game->gameSave->worldData->AddGameSceneData(Read<Ref<GameSceneData>>(ParseYaml(YARD_SCENE)));
        game->gameSave->worldData->PrepareForGame();
        scene = game->gameSave->worldData->GetGameSceneDataById("Yard");
        game->conveyorSystem->Init();
        const int lines = std::max(1, cellCount / CELLS_PER_LINE);
        // Laid out in one go, as a preset does: the zone counts its quality once at the end.
        const WorldZoneQualityBatch batch;
        for (int line = 0; line < lines; ++line) LayLine(line);
        game->conveyorSystem->ReconstructConveyorsCache();
    }

    // As the game bakes the pieces' templates when it loads; a piece without its record would log a warning for each
    // of its parts.
    static void BakePieces() {
        for (const std::string_view piece : PIECES)
            WgoPartBakedDataCollection::Instance()->AddOrUpdate(New<WgoPartBakedData>(std::string(piece)));
    }

    Ref<ConveyorWgoData> Place(const std::string& id, int column, int row) {
        const Vector3 place{static_cast<float>(column) * 0.64f, 0, static_cast<float>(row) * -0.6f};
        const Ref<ConveyorWgoData> element = As<ConveyorWgoData>(scene->AddWgoData(id, place));
        // Registered in one go, as a preset does, rather than one rebuild of the caches for every piece.
        game->gameSave->conveyorSystemData->conveyorComponents.Add(element->GetConveyorComponent());
        return element;
    }

    static void Link(const Ref<ConveyorWgoData>& parent, const Ref<ConveyorWgoData>& child,
                     ConveyorConnectionType type = ConveyorConnectionType::Out) {
        parent->GetConveyorComponent()->Connect(child, type, Direction::Down);
    }

    void LayLine(int column) {
        const Ref<ConveyorWgoData> source = Place("conveyor_chest", column, 0);
        source->GetInventory()->AddItemToInventory(New<Item>("wood", 1000000));
        Ref<ConveyorWgoData> previous = source;
        for (int row = 1; row <= CELLS_PER_LINE; ++row) {
            const Ref<ConveyorWgoData> cell = Place("conveyor_cell", column, row);
            if (row % 5 < 2) cell->GetInventory()->AddItemToInventory(New<Item>("wood", 1));
            Link(previous, cell);
            previous = cell;
        }
        if (column % LINES_PER_SPLITTER == LINES_PER_SPLITTER - 1) previous = EndInSplitter(column, previous);
        if (column % LINES_PER_WORKBENCH == LINES_PER_WORKBENCH - 1) previous = EndInWorkbench(column, previous);
        Link(previous, Place("conveyor_chest", column, CELLS_PER_LINE + 4));
    }

    Ref<ConveyorWgoData> EndInSplitter(int column, const Ref<ConveyorWgoData>& feeder) {
        const Ref<ConveyorWgoData> splitter = Place("conveyor_splitter", column, CELLS_PER_LINE + 1);
        Link(feeder, splitter);
        const Ref<ConveyorWgoData> side = Place("conveyor_cell", column, CELLS_PER_LINE + 100);
        Link(splitter, side);
        Link(side, Place("conveyor_chest", column, CELLS_PER_LINE + 101));
        const Ref<ConveyorWgoData> straight = Place("conveyor_cell", column, CELLS_PER_LINE + 2);
        Link(splitter, straight);
        return straight;
    }

    Ref<ConveyorWgoData> EndInWorkbench(int column, const Ref<ConveyorWgoData>& feeder) {
        const Ref<ConveyorWgoData> bench = Place("conveyor_workbench", column, CELLS_PER_LINE + 3);
        bench->GetConveyorComponent()->Connect(feeder, ConveyorConnectionType::In, Direction::Up);
        const Ref<ConveyorWgoData> out = Place("conveyor_cell", column, CELLS_PER_LINE + 200);
        bench->GetConveyorComponent()->Connect(out, ConveyorConnectionType::Out, Direction::Down);
        return out;
    }

    Ref<MainGame> game;
    Ref<GameSceneData> scene;
};

// The goal is a median under 0.5 ms at 5,000 cells, and a cost that grows with the count of cells.
void ConveyorTransferStep(benchmark::State& state) {
    ConveyorYard yard(static_cast<int>(state.range(0)));
    // The first step counts the power and lets each workbench find the zone's fuel holders, which they keep until
    // a piece joins or leaves; what is measured is the step of a line that runs.
    yard.game->conveyorSystem->CustomUpdate(INTERVAL);
    for (auto _ : state) yard.game->conveyorSystem->CustomUpdate(INTERVAL);
    state.counters["cells"] = static_cast<double>(state.range(0));
    // The sources never run dry, so the belts fill up within a line's length of steps and then nearly every piece
    // moves its item at every step; this says how many did at the last one.
    int moves = 0;
    for (const Ref<ConveyorComponent>& component : yard.game->gameSave->conveyorSystemData->conveyorComponents)
        moves += component->wasPerformedItemTransfer ? 1 : 0;
    state.counters["moves"] = moves;
    state.SetComplexityN(state.range(0));
}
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
