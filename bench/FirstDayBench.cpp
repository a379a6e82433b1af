// What a player of the first day waits for: start-up, continuing, the logic of a busy late-game frame, and the
// yard drawn on a software renderer. Each benchmark boots the whole game, so bench/run gives each a process.

#include <benchmark/benchmark.h>

#include <chrono>

#include "BenchVillage.h"
#include "FirstDayGame.h"
#include "LaunchTimeline.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawStateWarmUp.h"
#include "engine/scene/Scene.h"
#include "game/crafting/CraftSystemData.h"
#include "game/definitions/CraftDef.h"
#include "game/expressions/MireExpression.h"
#include "game/gameflow/GameSettings.h"
#include "game/gameflow/UpdateManager.h"
#include "game/gameflow/startup/ConsolesManager.h"
#include "game/gameflow/startup/MirePreloader.h"
#include "game/items/Item.h"
#include "game/player/EnergySystem.h"
#include "game/player/PlayerResSystems.h"
#include "game/rendering/platform/PlatformFeatures.h"
#include "game/saves/SaveSystem.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/UILoadingOverlay.h"
#include "game/ui/hud/UIPreloadOverlay.h"
#include "game/ui/windows/menus/UIMainMenuWindow.h"

namespace hollowmere {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int WORLD_OBJECTS = 10'000;
constexpr int STATION_EVERY = WORLD_OBJECTS / 500;  // 500 kitchen ranges, each with a craft under way
constexpr int DROPS = 1'000;
constexpr int OBJECTS_PER_UNLOADED_SCENE = 10'000;
constexpr int TIMED_FRAMES = 1'200;  // twenty seconds of play
constexpr int DRAWN_FRAMES = 300;
constexpr float CLEARING = 8;  // no object within this many units of the player, who would walk into a tree

constexpr std::string_view LONG_CRAFT = "kitchen_perch";

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Point `index` of a square grid around the player, `spacing` units apart.
Vector3 GridPoint(int index, int side, float spacing) {
    const float x = (static_cast<float>(index % side) - side / 2.0f) * spacing;
    const float z = (static_cast<float>(index / side) - side / 2.0f) * spacing;
    return {x, 0, z};
}

bool IsInTheClearing(Vector3 point) { return Vector3::Distance(point, Vector3::ZERO) < CLEARING; }

void ReportFrames(benchmark::State& state, const FrameTimes& frames) {
    state.counters["median_ms"] = frames.Median();
    state.counters["p99_ms"] = frames.Percentile(99);
    state.counters["errors"] = FirstDayGame::LoggedErrors();
}

int RunningCrafts() {
    return MainGame::Instance()->gameSave->craftSystemData->ActiveCrafts().Sum(
        [](const Ref<CraftComponent>& craft) { return craft->IsStarted() ? 1 : 0; });
}

// The yard of a late game: ten thousand objects around the player, five hundred ranges cooking, a thousand drops
// lying about, and, if asked, more scenes of objects that are not loaded.
class BusyYard {
public:
    explicit BusyYard(int unloadedObjects) : game(false) {
        game.BootToMenu();
        game.StartNewGame();
        FirstDayGame::PlacePlayerInTheYard();
        // A cooking that outlasts the benchmark, so that all five hundred stay under way.
        GameBalance::GetCraftDef(LONG_CRAFT)->duration = New<MireExpression>("1000000");
        const Clock::time_point fillStart = Clock::now();
        FillTheYard(MainGame::GetWorldData()->GetGameSceneDataById("RuinedTemple"));
        fillSeconds = SecondsSince(fillStart);
        AddUnloadedScenes(unloadedObjects);
        game.Step(120);
    }

    void Step() { game.Step(); }

    void ReportWorld(benchmark::State& state) const {
        const Ref<WorldData> world = MainGame::GetWorldData();
        int objects = 0;
        for (const Ref<GameSceneData>& scene : world->gameSceneDataList) objects += scene->wgoDataList.Count();
        state.counters["objects"] = objects;
        state.counters["drops"] = world->GetGameSceneDataById("RuinedTemple")->droppedItems.Count();
        state.counters["crafts"] = RunningCrafts();
        state.counters["fill_s"] = fillSeconds;
    }

private:
    static void FillTheYard(const Ref<GameSceneData>& yard) {
        constexpr int SIDE = 102;  // a few more places than objects, for the clearing
        int added = 0;
        for (int index = 0; added < WORLD_OBJECTS; ++index) {
            const Vector3 place = GridPoint(index, SIDE, 2);
            if (IsInTheClearing(place)) continue;
            if (added % STATION_EVERY == 0) {
                StartCraftAt(yard->AddWgoData("kitchen_oven", place), std::string(LONG_CRAFT));
            } else {
                yard->AddWgoData(added % 2 ? "tree" : "stone", place);
            }
            ++added;
        }
        int dropped = 0;
        for (int index = 0; dropped < DROPS; ++index) {
            const Vector3 place = GridPoint(index, 34, 6) + Vector3{1, 0, 1};
            if (IsInTheClearing(place)) continue;
            yard->AddDrop(New<Item>(dropped % 2 ? "wood" : "stone", 1), place);
            ++dropped;
        }
    }

    static void AddUnloadedScenes(int objects) {
        const Ref<WorldData> world = MainGame::GetWorldData();
        for (int sceneNumber = 1; objects > 0; ++sceneNumber) {
            const auto scene =
                Read<Ref<GameSceneData>>(ParseYaml(Format("{{id: FarMeadow{}}}", sceneNumber), "bench.yaml"));
            scene->PrepareForGame(world->Cache());
            world->AddGameSceneData(scene);
            for (int index = 0; index < OBJECTS_PER_UNLOADED_SCENE && objects > 0; ++index, --objects) {
                scene->AddWgoData(index % 2 ? "tree" : "stone", GridPoint(index, 100, 2));
            }
        }
    }

    FirstDayGame game;
    double fillSeconds = 0;  // placing the objects and drops one by one in the loaded yard
};

// The fades and glides of the logos and the start-up overlay, which take their time however fast the game loads.
double AuthoredStartupSeconds() {
    const Ref<ConsolesManager> startup = Scenes::FindComponent<ConsolesManager>();
    return Scenes::FindComponent<MirePreloader>()->AuthoredSeconds() + startup->PreloadOverlay()->AuthoredSeconds();
}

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
        const Clock::time_point start = Clock::now();
        LaunchTimeline timeline(start);
        BootDrawn(game, warmUp);
        const double fades = AuthoredStartupSeconds();
        state.counters["boot_s"] = SecondsSince(start);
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
        state.SetIterationTime(SecondsSince(start) - fades);
        state.counters["warm_up_left"] = DrawStateWarmUp::Remaining();
        state.counters["built_ahead"] = DrawStateWarmUp::BuiltAhead();

        DrawStates::ResetFirstDraws();
        const Clock::time_point menuShown = Clock::now();
        game.RunPacedUntil(noted([&] { return SecondsSince(menuShown) > 1; }), drawing);
        ReportFirstDraws(state, "menu");
        timeline.WriteIfAsked();
        state.counters["errors"] = FirstDayGame::LoggedErrors();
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
    BusyYard yard(static_cast<int>(state.range(0)));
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
    BusyYard yard(0);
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
    const Ref<GameSettings> settings = GameSettings::Instance();
    settings->graphicsTier = tier;
    settings->ApplyGraphicsTier(false);
    PlatformFeatures::ReapplyAll();
    game.Step(60, Drawing::On);

    FrameTimes frames;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        game.Step(1, Drawing::On);
        frames.Add(SecondsSince(start) * 1000);
    }
    state.counters["fps"] = 1000 * static_cast<double>(frames.Count()) / frames.Total();
    ReportFrames(state, frames);
    state.counters["resident_mb"] = ResidentMegabytes();
    state.counters["width"] = Screen::Width();
    state.counters["height"] = Screen::Height();
}
BENCHMARK_CAPTURE(FirstDayYardDrawn, Lowest, GraphicsTier::Lowest)
    ->Iterations(DRAWN_FRAMES)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstDayYardDrawn, High, GraphicsTier::High)->Iterations(DRAWN_FRAMES)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hollowmere
