#include <benchmark/benchmark.h>

#include "BenchVillage.h"
#include "game/gameflow/GameInfo.h"
#include "game/saves/SaveFixer.h"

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

BENCHMARK(SaveFixPass)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hollowmere
