// The way from the yard onto the meadow's fighting level: the teleport, the level's pre-fight and the scan of its
// navigation mesh, without the fades that a fight authors around it. It boots the whole game, so bench/run gives it
// a process of its own.

#include <benchmark/benchmark.h>

#include <chrono>

#include "FirstDayGame.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/flow/FightingLevel.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/player/PlayerData.h"

namespace hollowmere {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* MEADOW = "fight_A1_1";
constexpr float LEVELS_BEGIN_AT_X = 150;  // the fields lie east of the village, beyond this

bool KeeperIsOnTheMeadow(const Ref<FightingLevel>& meadow) {
    return MainGame::GetPlayerData()->Position().x > LEVELS_BEGIN_AT_X && meadow->graphWasInitialized &&
           FirstDayGame::HasControl();
}

void FirstDayLogicEnterFightingLevelFromTheYard(benchmark::State& state) {
    FirstDayGame game(false);
    game.BootToMenu();
    game.StartNewGame();
    FirstDayGame::PlacePlayerInTheYard();
    game.Step(60);
    const Ref<Inventory> belt = MainGame::GetPlayerData()->toolBeltInventory;
    belt->AddItemToInventory(New<Item>("militia_armor_0"));
    belt->AddItemToInventory(New<Item>("iron_sword"));
    const Ref<FightingGameController> fights = FightingGameController::Instance();
    const Ref<FightingLevel> meadow = MainGame::GetFightingLevel(MEADOW);
    FrameTimes entries;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        fights->TeleportToLevel(meadow, meadow->levelGdPointId, true);
        fights->StartPreFight(MEADOW);
        game.RunUntil([&] { return KeeperIsOnTheMeadow(meadow); });
        const double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        entries.Add(milliseconds);
        state.SetIterationTime(milliseconds / 1000);
        fights->CancelPreFight();
        game.RunUntil([] { return MainGame::GetPlayerData()->Position().x < LEVELS_BEGIN_AT_X; });
        game.Step(30);
    }
    state.counters["median_ms"] = entries.Median();
    state.counters["errors"] = FirstDayGame::LoggedErrors();
}
BENCHMARK(FirstDayLogicEnterFightingLevelFromTheYard)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hollowmere
