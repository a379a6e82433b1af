/*
 * Times the scene loop's frame with idle and with ticking components, a plain virtual loop as the
 * yardstick, and the instantiation of a small template. RunFrame plays one whole frame by calling
 * the loop's stages in order, and MeasureFrames repeats it over a chosen number of objects.
 * ClearScenes then empties the scenes, so that the next count starts without leftovers.
 */
#include <benchmark/benchmark.h>

#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneLoop.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

constexpr int TICKER_COUNT = 10'000;

struct Scenery : Behaviour {
    float size = 1;
    Weak<Transform> anchor;
};

REFLECT(Scenery, Behaviour) {
    FIELD(size);
    FIELD(anchor);
}

struct ITicking {
    virtual ~ITicking() = default;
    virtual void Tick() = 0;
};

// Both methods do the same work, so the two benchmarks differ only in how the call reaches it.
struct Ticker : Behaviour, ITicking {
    void OnFrame() override { ++ticks; }
    void Tick() override { ++ticks; }

    int ticks = 0;
};

void RunFrame() {
    SceneLoop::RunPhysicsStepHooks();
    SceneLoop::RunFrameHooks();
    SceneLoop::RunAfterFrameHooks();
    // Destruction comes before freeing, so objects destroyed in this frame can be freed in it too.
    SceneLoop::DestroyPending();
    FreeUnreferenced();
}

void ClearScenes() {
    SceneLoop::Shutdown();
    FreeUnreferenced();
}

template <class T>
void MeasureFrames(benchmark::State& state, int64_t objectCount) {
    for (int64_t index = 0; index < objectCount; ++index) New<SceneObject>()->AddComponent<T>();
    // Two untimed frames let newly added components settle before the clock starts.
    RunFrame();
    RunFrame();
    for (auto _ : state) RunFrame();
    ClearScenes();
}

// Goal: the same time for any count.
void SceneFrameWithoutHooks(benchmark::State& state) { MeasureFrames<Scenery>(state, state.range()); }
BENCHMARK(SceneFrameWithoutHooks)->Arg(0)->Arg(100'000);

// Goal: at most three times the plain loop.
void SceneFrameWithHooks(benchmark::State& state) { MeasureFrames<Ticker>(state, TICKER_COUNT); }
BENCHMARK(SceneFrameWithHooks)->Unit(benchmark::kMicrosecond);

void ScenePlainVirtualLoop(benchmark::State& state) {
    // Bare pointers keep nothing alive; the objects must stay in the scene until ClearScenes,
    // after the last Tick.
    std::vector<ITicking*> tickers;
    for (int index = 0; index < TICKER_COUNT; ++index) {
        tickers.push_back(New<SceneObject>()->AddComponent<Ticker>().Get());
    }
    benchmark::DoNotOptimize(tickers);
    for (auto _ : state) {
        for (ITicking* ticker : tickers) ticker->Tick();
    }
    ClearScenes();
}
BENCHMARK(ScenePlainVirtualLoop)->Unit(benchmark::kMicrosecond);

// Goal: 30 microseconds.
void SceneInstantiateTwentyObjects(benchmark::State& state) {
    std::string yaml = "Scenery:\nchildren:\n";
    // Starts at 1 because the root is the first of the twenty objects.
    for (int index = 1; index < 20; ++index) {
        yaml += "  Part" + std::to_string(index) + ": {Scenery: {size: 2, anchor: /}}\n";
    }
    const Ref<SceneObject> original = Template::Parse(yaml)->Root();

    for (auto _ : state) {
        Destroy(Instantiate(original));
        // The round times the copying and the call to Destroy; the frame that clears the copy away
        // is left out.
        state.PauseTiming();
        RunFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(SceneInstantiateTwentyObjects)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
