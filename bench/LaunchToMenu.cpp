/*
 * Runs one launch in three paced stretches, until the game exists, until the menu is shown and
 * through a second of idling, and reports them as counters. It has no benchmark loop of its own,
 * so the caller runs it inside one, registered for manual time because the result goes to
 * SetIterationTime. One LaunchTimeline follows all three stretches.
 */
#include "LaunchToMenu.h"

#include <benchmark/benchmark.h>

#include <chrono>

#include "LaunchTimeline.h"
#include "engine/render/DrawStateWarmUp.h"
#include "engine/scene/Scene.h"
#include "game/gameflow/MainGame.h"
#include "game/gameflow/startup/ConsolesManager.h"
#include "game/gameflow/startup/MirePreloader.h"
#include "game/ui/hud/UIPreloadOverlay.h"

namespace hollowmere {
namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The fades and glides of the logos and the start-up overlay, which take their time however fast the game loads.
double AuthoredStartupSeconds() {
    // Neither component is checked for null, so both must be in the loaded scenes: call this only
    // after boot.
    const Ref<ConsolesManager> startup = Scenes::FindComponent<ConsolesManager>();
    return Scenes::FindComponent<MirePreloader>()->AuthoredSeconds() + startup->PreloadOverlay()->AuthoredSeconds();
}

void ReportMenuFirstDraws(benchmark::State& state) {
    const DrawStates::FirstDraws firstDraws = DrawStates::CountedFirstDraws();
    state.counters["menu_first_draws"] = firstDraws.count;
    state.counters["menu_first_draw_s"] = firstDraws.seconds;
}

}  // namespace

void MeasureLaunchToMenu(benchmark::State& state, FirstDayGame& game, Drawing drawing,
                         const std::function<void()>& boot) {
    const Clock::time_point start = Clock::now();
    LaunchTimeline timeline(start);
    boot();
    const double fades = AuthoredStartupSeconds();
    state.counters["boot_s"] = SecondsSince(start);
    // Wraps a stop condition so that a row is closed before the condition is asked; the frame that
    // ends a stretch thus gets its row too.
    const auto noted = [&timeline](auto condition) {
        return [&timeline, condition] {
            timeline.NoteFrameEnded();
            return condition();
        };
    };
    game.RunPacedUntil(noted([] { return static_cast<bool>(MainGame::Instance()); }), drawing);
    state.counters["game_made_s"] = SecondsSince(start);
    game.RunPacedUntil(noted(FirstDayGame::IsMenuShown), drawing);
    state.counters["with_fades_s"] = SecondsSince(start);
    state.counters["fades_s"] = fades;
    // 9 s on the clock with 6 s of fades counts as 3 s.
    state.SetIterationTime(SecondsSince(start) - fades);
    state.counters["warm_up_left"] = DrawStateWarmUp::Remaining();
    state.counters["built_ahead"] = DrawStateWarmUp::BuiltAhead();

    // Zeroed here so that the count read below belongs to the idle menu alone.
    DrawStates::ResetFirstDraws();
    const Clock::time_point menuShown = Clock::now();
    game.RunPacedUntil(noted([&] { return SecondsSince(menuShown) > 1; }), drawing);
    ReportMenuFirstDraws(state);
    timeline.WriteIfAsked();
    state.counters["errors"] = FirstDayGame::LoggedErrors();
}

}  // namespace hollowmere
