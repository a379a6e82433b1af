// Build mode in a crowded yard: the pointer's frame, forming and drawing the grid, and placing a building with its
// cut out of the navigation mesh. Each benchmark boots the whole game, so bench/run gives each a process.

#include <benchmark/benchmark.h>

#include <chrono>

#include "FirstDayGame.h"
#include "engine/input/DeviceEvent.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "game/building/BuildController.h"
#include "game/building/BuildData.h"
#include "game/building/BuildGridData.h"
#include "game/building/BuildLayout.h"
#include "game/building/BuildManager.h"
#include "game/building/BuildPointer.h"
#include "game/building/BuildPointerObject.h"
#include "game/definitions/BuildingDef.h"
#include "game/gameflow/MainGame.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/stations/UIBuildingWindow.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int BUILDINGS = 500;
// The yard's zone: 30 by 30 units, 94 by 100 cells of 0.32 by 0.30.
constexpr float ZONE_HALF_X = 15;
constexpr float ZONE_HALF_Z = 15;
// Sawhorses stand in rows from here to the zone's far edge; the near part stays free for placing.
constexpr float FIRST_FILLED_ROW_Z = -7;
constexpr float FILL_STEP_X = 1.28f;
constexpr float FILL_STEP_Z = 0.9f;
constexpr float KEEP_CLEAR = 2;  // round the keeper and the desk

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The yard at home with five hundred sawhorses, the keeper at its build desk and build mode on for a workbench that
// costs nothing and has no limit.
class CrowdedYard {
public:
    CrowdedYard() : game(false) {
        game.BootToMenu();
        game.StartNewGame();
        FirstDayGame::PlacePlayerInTheYard();
        game.Step(60);
        FillWithSawhorses();
        game.Step(60);
        EnterBuildMode();
        game.Step(30);
    }

    void Step(int frames = 1) { game.Step(frames); }

    static Ref<BuildController> Controller() { return BuildController::Instance(); }

    static int FormedCells() {
        int cells = 0;
        const BuildCellGrid<BuildCellData>& grid = Controller()->GetBuildLayout()->GetBuildGridData()->GridData();
        for (int x = 0; x < grid.width; ++x) {
            for (int z = 0; z < grid.depth; ++z) cells += grid.At(x, z).State() != 0 ? 1 : 0;
        }
        return cells;
    }

private:
    static Ref<Wgo> Desk() {
        return Scenes::FindComponents<Wgo>().Find(
            [](const Ref<Wgo>& view) { return view->Data() && view->Data()->id == "build_desk"; });
    }

    static bool IsNearKeeperOrDesk(Vector3 place, Vector3 desk) {
        return Vector3::Distance(place, desk) < KEEP_CLEAR || Vector3::Distance(place, Vector3::ZERO) < KEEP_CLEAR;
    }

    static void FillWithSawhorses() {
        const Ref<GameSceneData> yard = MainGame::GetWorldData()->GetGameSceneDataById("RuinedTemple");
        const Vector3 desk = Desk()->Data()->Position();
        int added = 0;
        for (float z = FIRST_FILLED_ROW_Z; z < ZONE_HALF_Z - 0.5f && added < BUILDINGS; z += FILL_STEP_Z) {
            for (float x = -ZONE_HALF_X + 1; x < ZONE_HALF_X - 1 && added < BUILDINGS; x += FILL_STEP_X) {
                const Vector3 place{x, 0, z};
                if (IsNearKeeperOrDesk(place, desk)) continue;
                yard->AddWgoData("sawhorse", place);
                ++added;
            }
        }
        if (added < BUILDINGS) throw std::runtime_error(Format("only {} sawhorses fit the yard", added));
    }

    static void EnterBuildMode() {
        const Ref<BuildingDef> workbench = New<BuildingDef>();
        workbench->id = "bench_workbench_p";
        workbench->wgoId = "workbench";
        workbench->buildingMode = BuildingDef::BuildingMode::Place;
        // Using the desk finds its zone; the window it opens is closed at once.
        BuildManager::Instance()->TryEnable(Desk(), {});
        MireUI::GetWindow<UIBuildingWindow>()->Close();
        BuildManager::Instance()->EnableBuildMode(Desk(), BuildData::GetDataForBuild(workbench), {}, std::nullopt);
    }

    FirstDayGame game;
};

// Screen points that sweep the middle of the view in a slow zigzag, a cell or two each frame.
Vector2 ScreenSize() { return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}; }

Vector2 SweepPoint(int frame) {
    const Vector2 size = ScreenSize();
    const float across = static_cast<float>(frame % 200) / 200;
    const float down = static_cast<float>(frame / 200 % 10) / 10;
    return {size.x * (0.25f + 0.5f * across), size.y * (0.3f + 0.4f * down)};
}

// Goal: under 1 ms of logic for a frame in which the pointer moves. The frame is the whole game's, undrawn; the
// frames with the pointer at rest are the yard's own cost.
void FirstDayLogicBuildPointerOverCrowdedZone(benchmark::State& state) {
    CrowdedYard yard;
    FrameTimes still;
    for (int frame = 0; frame < 120; ++frame) {
        const Clock::time_point start = Clock::now();
        yard.Step();
        still.Add(MillisecondsSince(start));
    }
    FrameTimes frames;
    int frame = 0;
    for (auto _ : state) {
        PostDeviceEvent(MouseMoved{SweepPoint(frame++)});
        const Clock::time_point start = Clock::now();
        yard.Step();
        const double milliseconds = MillisecondsSince(start);
        frames.Add(milliseconds);
        state.SetIterationTime(milliseconds / 1000);
    }
    state.counters["median_ms"] = frames.Median();
    state.counters["p99_ms"] = frames.Percentile(99);
    state.counters["at_rest_median_ms"] = still.Median();
    state.counters["cells"] = CrowdedYard::FormedCells();
    state.counters["errors"] = FirstDayGame::LoggedErrors();
}
BENCHMARK(FirstDayLogicBuildPointerOverCrowdedZone)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);

// Goal: under 20 ms to classify every cell of the zone and hand the grid to its drawer.
void FirstDayLogicBuildGridFormedAndShown(benchmark::State& state) {
    CrowdedYard yard;
    const Ref<BuildLayout> layout = CrowdedYard::Controller()->GetBuildLayout();
    FrameTimes times;
    FrameTimes classifying;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        layout->UpdateBuildingMode();
        const double milliseconds = MillisecondsSince(start);
        times.Add(milliseconds);
        state.SetIterationTime(milliseconds / 1000);
        yard.Step();
        // The cells alone, without handing them to the drawer.
        const Clock::time_point classifyStart = Clock::now();
        layout->GetBuildGridData()->UpdateData();
        classifying.Add(MillisecondsSince(classifyStart));
        yard.Step();
    }
    state.counters["median_ms"] = times.Median();
    state.counters["classify_median_ms"] = classifying.Median();
    state.counters["cells"] = CrowdedYard::FormedCells();
    state.counters["errors"] = FirstDayGame::LoggedErrors();
}
BENCHMARK(FirstDayLogicBuildGridFormedAndShown)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

// Goal: under 5 ms to place a building, with the frame after it in which its cut reaches the navigation mesh.
void FirstDayLogicBuildPlacingWithNavigationCut(benchmark::State& state) {
    CrowdedYard yard;
    const Ref<BuildController> controller = CrowdedYard::Controller();
    FrameTimes actions;
    FrameTimes withCut;
    int spot = 0;
    for (auto _ : state) {
        // Free ground south of the sawhorses, a bench's reach apart.
        const Vector3 place{-12 + 3.2f * static_cast<float>(spot % 6), 0, spot / 6 % 2 ? -12.6f : -9.6f};
        ++spot;
        // Aimed again each frame while the build camera scrolls after the pointer.
        for (int frame = 0; frame < 10; ++frame) {
            PostDeviceEvent(MouseMoved{CameraSystem::WorldToScreenPoint(place).XY()});
            yard.Step();
        }
        const Clock::time_point start = Clock::now();
        const bool built = controller->GetBuildPointer()->TryBuildActionInput();
        const double action = MillisecondsSince(start);
        yard.Step();
        const double milliseconds = MillisecondsSince(start);
        if (built) {
            actions.Add(action);
            withCut.Add(milliseconds);
        }
        state.SetIterationTime(milliseconds / 1000);
    }
    state.counters["placed"] = static_cast<double>(actions.Count());
    state.counters["action_median_ms"] = actions.Count() ? actions.Median() : 0;
    state.counters["with_next_frame_median_ms"] = withCut.Count() ? withCut.Median() : 0;
    state.counters["errors"] = FirstDayGame::LoggedErrors();
}
BENCHMARK(FirstDayLogicBuildPlacingWithNavigationCut)->Iterations(12)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hollowmere
