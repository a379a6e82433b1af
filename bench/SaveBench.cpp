/*
 * Times writing and reading a whole game save in memory, without touching the disk. SavedVillage
 * starts a game, fills its village with 10,000 objects and holds the serializer that both
 * benchmarks use. The write benchmark serializes that save in every round; the read benchmark
 * serializes it once and then only deserializes the bytes.
 */
#include <benchmark/benchmark.h>

#include "BenchVillage.h"
#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/Yaml.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/definitions/GameBalance.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/saves/files/FileSerializers.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/WgoPartBakedDataCollection.h"

namespace hollowmere {
namespace {

constexpr int OBJECTS = 10'000;
constexpr int ROW_LENGTH = 100;
constexpr int STATION_EVERY = 10;  // one object in ten is a station with a craft under way and wood in store

// The ids used by SavedVillage must be defined here. The plank's huge duration keeps its craft
// from finishing.
constexpr std::string_view BALANCE = R"(
itemDefs: [{id: empty}, {id: inventory}, {id: craftInventory}, {id: wood, stackCount: 50}, {id: plank, stackCount: 50}]
wgoDefs:
  - {id: tree}
  - {id: bench, interactionType: Craft, craftInventorySize: 10}
craftDefs:
  - {id: plank, craftsIn: [bench], outputItems: plank, duration: 1000000}
)";

// A world of trees with a workbench here and there, as a late game has them.
struct SavedVillage {
    SavedVillage() {
        const Ref<GameSceneData> village = StartVillageGame(BALANCE, game);
        for (int i = 0; i < OBJECTS; ++i) {
            // Rows of 100, two units apart: object 257 stands at x 114, z 4.
            const Vector3 place{static_cast<float>(i % ROW_LENGTH) * 2, 0, static_cast<float>(i / ROW_LENGTH) * 2};
            // Makes 1,000 benches and 9,000 trees.
            if (i % STATION_EVERY == 0) {
                AddStation(village->AddWgoData("bench", place));
            } else {
                // Growth runs from 0 to 6, so the trees don't all hold the same value.
                village->AddWgoData("tree", place)->AddGameRes("growth", static_cast<float>(i % 7));
            }
        }
    }

    static void AddStation(const Ref<WgoData>& station) {
        station->AddGameRes("wood", 12);
        StartCraftAt(station, "plank");
    }

    Ref<MainGame> game;
    Ref<GraphBinaryFileSerializer> serializer = New<GraphBinaryFileSerializer>(".dat");
};

// Goal: 150 ms.
void SaveWriteOf10000Objects(benchmark::State& state) {
    SavedVillage village;
    size_t length = 0;
    for (auto _ : state) length = village.serializer->Serialize(village.game->gameSave).size();
    state.counters["bytes"] = static_cast<double>(length);
}
BENCHMARK(SaveWriteOf10000Objects)->Unit(benchmark::kMillisecond);

// Goal: 300 ms. Freeing the save read before is counted too.
void SaveReadOf10000Objects(benchmark::State& state) {
    SavedVillage village;
    // Made outside the loop, so no writing is timed.
    const Bytes bytes = village.serializer->Serialize(village.game->gameSave);
    for (auto _ : state) {
        // The save read in the round before lost its last holder when that statement ended;
        // freeing it here keeps the rounds from piling up whole worlds.
        FreeUnreferenced();
        benchmark::DoNotOptimize(village.serializer->Deserialize(TypeOf<GameSave>(), bytes));
    }
}
BENCHMARK(SaveReadOf10000Objects)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hollowmere
