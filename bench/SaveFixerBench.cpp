#include <benchmark/benchmark.h>

#include "BenchVillage.h"
#include "game/gameflow/GameInfo.h"
#include "game/items/Item.h"
#include "game/saves/SaveFixer.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {
namespace {

constexpr int WORLD_OBJECTS = 10'000;
constexpr int ZOMBIES = 300;

constexpr std::string_view BALANCE = R"(
itemDefs: [{id: empty}, {id: inventory}]
wgoDefs: [{id: bench}, {id: tree, wgoGroup: trees}, {id: zombie_worker}]
questDefs: [{id: 120_pre_B2_fights_herbert}, {id: 120_pre_B2_2_fights_win}]
)";

// The upgrade of a save one release old, over a village of ten thousand objects and three hundred zombies: the
// index of every object, the repairs due for that release, and the choice and load of the fix assets.
void SaveFixPass(benchmark::State& state) {
    Ref<MainGame> game;
    const Ref<GameSceneData> village = StartVillageGame(BALANCE, game);
    GameInfo::SetReference(Read<Ref<GameInfo>>(ParseYaml("{version: '1.012.2'}")));
    for (int i = 0; i < WORLD_OBJECTS; ++i) {
        const Vector3 place{static_cast<float>(i % 100), 0, static_cast<float>(i / 100)};
        village->AddWgoData(i % 3 == 0 ? "tree" : "bench", place);
    }
    for (int i = 0; i < ZOMBIES; ++i) village->AddWgoData("zombie_worker", {static_cast<float>(i), 0, -5});
    for (auto _ : state) {
        game->gameSave->SetGameSaveVer("1.012.1");
        benchmark::DoNotOptimize(SaveFixer::Apply(game->gameSave, {}));
    }
    state.counters["objects"] = WORLD_OBJECTS + ZOMBIES;
}

constexpr std::string_view OLD_SAVE_BALANCE = R"(
itemDefs:
  - {id: empty}
  - {id: inventory}
  - {id: body_zombie, itemGroupIds: [body, zombie], inventorySize: 12}
  - {id: sword, type: Sword, isWeapon: true}
wgoDefs:
  - {id: bench}
  - {id: tree, wgoGroup: trees}
  - {id: stump, wgoGroup: stumps}
  - {id: kitchen_oven, interactionType: Craft, craftInventorySize: 10}
  - {id: survey_wgo, inventorySize: 4}
  - {id: zombie}
questDefs: [{id: 120_pre_B2_fights_herbert}, {id: 120_pre_B2_2_fights_win}]
)";

// Ten thousand objects, a third of them trees and stumps, and three hundred zombies standing in the village.
void FillOldVillage(const Ref<MainGame>& game, const Ref<GameSceneData>& village) {
    constexpr std::string_view kinds[] = {"tree", "bench", "stump", "bench", "kitchen_oven", "survey_wgo"};
    for (int i = 0; i < WORLD_OBJECTS; ++i) {
        const Vector3 place{static_cast<float>(i % 100), 0, static_cast<float>(i / 100)};
        village->AddWgoData(std::string(kinds[i % std::size(kinds)]), place);
    }
    const Ref<ZombieSystemData> zombies = game->gameSave->zombieSystemData;
    for (int i = 0; i < ZOMBIES; ++i) {
        const Ref<ZombieWgoData> stored = zombies->CreateZombieDrop("zombie", static_cast<float>(i), 0, -5, "Village",
                                                                    New<Item>("body_zombie", 1), {}, false);
        zombies->PutZombieFromStoreToGameScene(stored->UniqueId(), "Village", static_cast<float>(i), 0, -5,
                                               Direction::Down);
    }
}

// The whole code fix pass, every gate from the oldest release on. Each pass gets a village of its own, made while the
// clock stands, so that every pass finds the repairs still to do.
void WholeSaveFixPass(benchmark::State& state) {
    GameInfo::SetReference(Read<Ref<GameInfo>>(ParseYaml("{version: '1.012.2'}")));
    Ref<MainGame> game;
    for (auto _ : state) {
        state.PauseTiming();
        const Ref<GameSceneData> village = StartVillageGame(OLD_SAVE_BALANCE, game);
        FillOldVillage(game, village);
        game->gameSave->playerData = MainGame::GetPlayerData();
        game->gameSave->SetGameSaveVer("0.959");
        state.ResumeTiming();
        benchmark::DoNotOptimize(SaveFixer::Apply(game->gameSave, {}));
    }
    state.counters["objects"] = WORLD_OBJECTS + ZOMBIES;
}

BENCHMARK(SaveFixPass)->Unit(benchmark::kMillisecond);
BENCHMARK(WholeSaveFixPass)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hollowmere
