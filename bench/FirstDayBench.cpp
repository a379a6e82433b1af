// What a player of the first day waits for: start-up, continuing, the logic of a busy late-game frame, and the
// yard drawn on a software renderer. Each benchmark boots the whole game, so bench/run gives each a process.

#include <benchmark/benchmark.h>

#include <chrono>

#include "BusyYard.h"
#include "FirstDayGame.h"
#include "LaunchTimeline.h"
#include "LaunchToMenu.h"
#include "engine/render/DrawStateWarmUp.h"
#include "game/gameflow/GameSettings.h"
#include "game/gameflow/MainGame.h"
#include "game/gameflow/UpdateManager.h"
#include "game/player/EnergySystem.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerResSystems.h"
#include "game/saves/SaveSystem.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/UILoadingOverlay.h"
#include "game/ui/windows/menus/UIMainMenuWindow.h"

namespace hollowmere {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int TIMED_FRAMES = 1'200;  // twenty seconds of play
constexpr int SETTLING_FRAMES = 120;
constexpr int DRAWN_FRAMES = 300;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// How a drawn benchmark lets the start-up warm-up go: not at all (as if no list shipped), or as the game does; and,
// before Continue, whether it clicks as soon as the menu answers or once the warm-up is done.
enum class WarmUp { None, AsShipped, FinishedFirst };

void ReportFirstDraws(benchmark::State& state, std::string_view prefix) {
    const DrawStates::FirstDraws firstDraws = DrawStates::CountedFirstDraws();
    state.counters[Format("{0}_first_draws", prefix)] = firstDraws.count;
    state.counters[Format("{0}_first_draw_s", prefix)] = firstDraws.seconds;
}

void BootDrawn(FirstDayGame& game, WarmUp warmUp) {
    game.Boot();
    if (warmUp == WarmUp::None) DrawStateWarmUp::Begin({});
}

// Goal: 1 s beyond the authored fades. Frames are paced as the program paces them; drawn, they include the software
// renderer's building of code for each new drawing state, and undrawn they show the game's own work. Afterwards a
// second of the idle menu tells how many states were still first drawn there.
void FirstDayLaunchToMenu(benchmark::State& state, Drawing drawing, WarmUp warmUp) {
    for (auto _ : state) {
        FirstDayGame game;
        MeasureLaunchToMenu(state, game, drawing, [&] { BootDrawn(game, warmUp); });
    }
}
BENCHMARK_CAPTURE(FirstDayLaunchToMenu, Drawn, Drawing::On, WarmUp::AsShipped)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstDayLaunchToMenu, DrawnWithoutWarmUp, Drawing::On, WarmUp::None)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstDayLaunchToMenu, Undrawn, Drawing::Skipped, WarmUp::None)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A game saved in the yard, and the menu back. Drawn, start-up runs as a player sees it, warm-up and all; the new
// game that makes the save is not drawn, so that Continue meets the world's states for the first time.
void PrepareContinue(FirstDayGame& game, Drawing drawing, WarmUp warmUp) {
    if (drawing == Drawing::On) {
        BootDrawn(game, warmUp);
        game.RunPacedUntil(FirstDayGame::IsMenuShown, drawing);
    } else {
        game.BootToMenu();
    }
    game.StartNewGame();
    FirstDayGame::PlacePlayerInTheYard();
    game.Step(60);
    SaveSystem::Save(MainGame::Instance()->saveSlotData, MainGame::Instance()->gameSave);
    game.ReturnToMenu();
    game.Step(30);
    if (warmUp == WarmUp::FinishedFirst) game.RunPacedUntil(DrawStateWarmUp::IsFinished, drawing);
}

// Goal: 1 s beyond the authored fades, from the click on Continue to a player who can walk. The loading overlay
// fades in before the loading starts.
void FirstDayContinueToControl(benchmark::State& state, Drawing drawing, WarmUp warmUp) {
    for (auto _ : state) {
        FirstDayGame game;
        PrepareContinue(game, drawing, warmUp);
        state.counters["warm_up_left"] = DrawStateWarmUp::Remaining();
        state.counters["built_ahead"] = DrawStateWarmUp::BuiltAhead();

        bool hasStarted = false;
        const Callback<> onStarted{Unowned, [&] { hasStarted = true; }};
        MainGame::OnGameStarted.Add(onStarted);
        const double fades = MireUI::Get<UILoadingOverlay>()->WindowFadeTime();
        DrawStates::ResetFirstDraws();
        const Clock::time_point start = Clock::now();
        LaunchTimeline timeline(start);
        MireUI::GetWindow<UIMainMenuWindow>()->OnContinueButtonClicked();
        game.RunPacedUntil(
            [&] {
                timeline.NoteFrameEnded();
                return hasStarted && FirstDayGame::HasControl();
            },
            drawing);
        timeline.WriteIfAsked();
        state.counters["with_fades_s"] = SecondsSince(start);
        state.counters["fades_s"] = fades;
        state.SetIterationTime(SecondsSince(start) - fades);
        ReportFirstDraws(state, "continue");
        MainGame::OnGameStarted.Remove(onStarted);
        state.counters["errors"] = FirstDayGame::LoggedErrors();
    }
}
BENCHMARK_CAPTURE(FirstDayContinueToControl, DrawnAtOnce, Drawing::On, WarmUp::AsShipped)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstDayContinueToControl, DrawnAfterWarmUp, Drawing::On, WarmUp::FinishedFirst)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstDayContinueToControl, DrawnWithoutWarmUp, Drawing::On, WarmUp::None)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstDayContinueToControl, Undrawn, Drawing::Skipped, WarmUp::None)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Goal: median 1 ms and 99th percentile 4 ms; with 90,000 more objects in unloaded scenes, at most twice that.
void FirstDayLogicFrame(benchmark::State& state) {
    BusyYard yard;
    yard.Fill(static_cast<int>(state.range(0)));
    yard.Step(SETTLING_FRAMES);
    FrameTimes frames;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        yard.Step();
        frames.Add(SecondsSince(start) * 1000);
    }
    ReportFrames(state, frames);
    yard.ReportWorld(state);
}
BENCHMARK(FirstDayLogicFrame)
    ->ArgName("unloaded")
    ->Arg(0)
    ->Arg(90'000)
    ->Iterations(TIMED_FRAMES)
    ->Unit(benchmark::kMillisecond);

void FallAsleep() {
    MainGame::GetPlayerData()->SetRes(PlayerEnergyGameResSystem::RES_ID, 0);
    MainGame::GetPlayerData()->energySystem->StartSleeping({}, {}, true, true);
}

bool IsAsleep() { return MainGame::GetPlayerData()->energySystem->IsSleeping(); }

// Goal: 8 ms at the median, with time running fifty times as fast.
void FirstDayLogicFrameWhileSleeping(benchmark::State& state) {
    BusyYard yard;
    yard.Fill(0);
    yard.Step(SETTLING_FRAMES);
    FrameTimes frames;
    for (auto _ : state) {
        if (!IsAsleep()) {
            state.PauseTiming();
            FallAsleep();
            while (!IsAsleep()) yard.Step();
            state.ResumeTiming();
        }
        const Clock::time_point start = Clock::now();
        yard.Step();
        frames.Add(SecondsSince(start) * 1000);
    }
    ReportFrames(state, frames);
    state.counters["multiplier"] = MainGame::GetUpdateManager()->TimeMultiplier();
    yard.ReportWorld(state);
}
BENCHMARK(FirstDayLogicFrameWhileSleeping)->Iterations(TIMED_FRAMES)->Unit(benchmark::kMillisecond);

// Goal: 60 frames a second at Lowest and 30 at High, at 1280x720; and at most 350 MB resident.
void FirstDayYardDrawn(benchmark::State& state, GraphicsTier tier) {
    FirstDayGame game;
    game.BootToMenu();
    game.StartNewGame();
    FirstDayGame::PlacePlayerInTheYard();
    UseGraphicsTier(tier);
    game.Step(60, Drawing::On);
    SaveScreenshotIfAsked(Format("first_day_yard_{0}", tier));

    MeasureDrawnFrames(state, [&] { game.Step(1, Drawing::On); });
    state.counters["resident_mb"] = ResidentMegabytes();
}
BENCHMARK_CAPTURE(FirstDayYardDrawn, Lowest, GraphicsTier::Lowest)
    ->Iterations(DRAWN_FRAMES)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstDayYardDrawn, High, GraphicsTier::High)->Iterations(DRAWN_FRAMES)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hollowmere
