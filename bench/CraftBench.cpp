#include <benchmark/benchmark.h>

#include "BenchVillage.h"
#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Yaml.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/crafting/CraftSystem.h"
#include "game/crafting/CraftSystemData.h"
#include "game/definitions/GameBalance.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/WgoPartBakedDataCollection.h"

namespace hollowmere {
namespace {

constexpr int RUNNING_CRAFTS = 5000;
constexpr int MANUAL_EVERY = 5;  // one station in five is a workbench worked by hand, the rest bake by themselves
constexpr float STEP = 0.2f;

// Crafts long enough to stay running for as long as the benchmark steps.
constexpr std::string_view BALANCE = R"(
itemDefs: [{id: empty}, {id: inventory}, {id: bread, stackCount: 20}, {id: plank, stackCount: 50}]
wgoDefs:
  - {id: oven, interactionType: Craft, craftInventorySize: 10, autocraftTickDuration: 5}
  - {id: bench, interactionType: Craft, craftInventorySize: 10}
craftDefs:
  - {id: slow_bread, craftsIn: [oven], isAuto: true, outputItems: bread, duration: 1000000}
  - {id: slow_plank, craftsIn: [bench], outputItems: plank, duration: 1000000}
)";

// A village of stations, each running one craft, outside any zone.
struct CraftingVillage {
    CraftingVillage() {
        const Ref<GameSceneData> village = StartVillageGame(BALANCE, game);
        for (int i = 0; i < RUNNING_CRAFTS; ++i) {
            const bool isManual = i % MANUAL_EVERY == 0;
            const Vector3 place{static_cast<float>(i % 100) * 3, 0, static_cast<float>(i / 100) * 3};
            StartCraftAt(village->AddWgoData(isManual ? "bench" : "oven", place),
                         isManual ? "slow_plank" : "slow_bread");
        }
    }

    int RunningCrafts() const {
        return game->gameSave->craftSystemData->ActiveCrafts().Sum(
            [](const Ref<CraftComponent>& craft) { return craft->IsStarted() ? 1 : 0; });
    }

    Ref<MainGame> game;
    CraftSystem system;
};

// The goal is 1 ms for one step. Four steps in five only advance the crafts; the fifth also checks what waits,
// so the mean over many steps is what a second of play costs per step.
void CraftSystemStepOver5000RunningCrafts(benchmark::State& state) {
    CraftingVillage village;
    for (auto _ : state) village.system.CustomUpdate(STEP);
    state.counters["running"] = village.RunningCrafts();
}
BENCHMARK(CraftSystemStepOver5000RunningCrafts)->Unit(benchmark::kMicrosecond);

// The dearest step alone: the once-a-second check of every station, then the advance.
void CraftSystemCheckStepOver5000RunningCrafts(benchmark::State& state) {
    CraftingVillage village;
    for (auto _ : state) {
        state.PauseTiming();
        for (int quiet = 0; quiet < 4; ++quiet) village.system.CustomUpdate(STEP);
        state.ResumeTiming();
        village.system.CustomUpdate(STEP);
    }
    state.counters["running"] = village.RunningCrafts();
}
BENCHMARK(CraftSystemCheckStepOver5000RunningCrafts)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hollowmere
