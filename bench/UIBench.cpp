/*
 * Times two costs of a window whose grid holds 500 cells: laying the grid out again after a
 * change, and a frame in which nothing has changed. Both benchmarks build the same window before
 * their timed loop and destroy it after, so the loop pays for neither.
 */
#include <benchmark/benchmark.h>

#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasContents.h"
#include "engine/ui/UILoop.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/Layout.h"

namespace engine {
namespace {

constexpr int CELL_COUNT = 500;

// The sample window on a canvas, with its grid filled.
struct FilledWindow {
    FilledWindow() {
        canvas = Instantiate(Template::Parse(R"(
            Canvas:
            CanvasScaler:
            children: {Window: {extends: samples/ui_sample}})")
                                 ->Root());
        grid = canvas->GetComponentInChildren<GridLayoutGroup>();
        const Ref<SceneObject> cell = Assets::Load<SceneObject>("samples/ui_sample_cell");
        for (int index = 0; index < CELL_COUNT; ++index) Instantiate(cell, grid->GetTransform());
        UILoop::Update();
    }
    ~FilledWindow() { DestroyNow(canvas); }

    Ref<SceneObject> canvas;
    Ref<GridLayoutGroup> grid;
};

void RebuildGridOf500Cells(benchmark::State& state) {
    const FilledWindow window;
    for (auto _ : state) {
        // Flips the spacing between two values, so that a pass finds it changed by the one before:
        // from (2, 2) it goes to (5, 5), and then back to (2, 2).
        window.grid->SetSpacing(Vector2(7, 7) - window.grid->Spacing());
        Layout::RebuildNow(window.grid->GetRectTransform());
    }
}
BENCHMARK(RebuildGridOf500Cells)->Unit(benchmark::kMillisecond);

void UnchangedWindowOf500Cells(benchmark::State& state) {
    const FilledWindow window;
    ScreenGeometry geometry;
    // Filled once ahead of the loop, so that the first timed pass does not start from empty
    // geometry.
    geometry.FillFromCanvases();
    for (auto _ : state) {
        UILoop::DispatchInput();
        UILoop::Update();
        geometry.FillFromCanvases();
    }
    state.counters["drawCalls"] = static_cast<double>(geometry.batches.size());
}
BENCHMARK(UnchangedWindowOf500Cells)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
