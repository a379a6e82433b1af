// The first day's yard with three hundred zombies at work in it: crafters, caretakers, quarrymen, transporters and
// porters, sixty of each, on ground that they can walk. The game boots, so bench/run gives it a process of its own.

#include <benchmark/benchmark.h>

#include <chrono>

#include "FirstDayGame.h"
#include "WorkerSites.h"

namespace hollowmere {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int SETTLING_FRAMES = 600;  // until every role has set out at least once
constexpr int TIMED_FRAMES = 1'200;   // twenty seconds of play

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Goal: the logic of a frame at a median of 1 ms and a 99th percentile of 4 ms, with sixty workers of each role. The
// frame is the whole game's, undrawn; the run without workers is the same widened yard's own cost.
void FirstDayLogicFrameWith300Workers(benchmark::State& state) {
    FirstDayGame game(false);
    game.BootToMenu();
    game.StartNewGame();
    FirstDayGame::PlacePlayerInTheYard();
    const WorkerSites sites(static_cast<int>(state.range(0)));
    game.Step(SETTLING_FRAMES);
    FrameTimes frames;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        game.Step();
        frames.Add(MillisecondsSince(start));
    }
    ReportFrames(state, frames);
    sites.Report(state);
}
BENCHMARK(FirstDayLogicFrameWith300Workers)
    ->ArgName("per_role")
    ->Arg(0)
    ->Arg(WorkerSites::SITES)
    ->Iterations(TIMED_FRAMES)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hollowmere
