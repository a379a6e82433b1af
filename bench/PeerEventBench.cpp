#include <functional>
#include <vector>

#include "PeerRatio.h"
#include "engine/core/Event.h"

namespace hollowmere {
namespace {

using namespace engine;

struct Tally : Object {
    void Add(int amount) { total += amount; }
    int total = 0;
};

// A few microseconds of each side per turn.
constexpr int64_t RAISES_PER_BATCH = 1000;

// Our event against plain function objects, each with the same listeners: one listener is a single function object,
// more are a vector of them, called in order. Both know the method they call where the listener is made.
void PeerEvent(benchmark::State& state) {
    const Ref<Tally> tally = New<Tally>();
    Event<int> event;
    std::vector<std::function<void(int)>> functions;
    for (int i = 0; i < state.range(); ++i) {
        event.Add(tally, Method<&Tally::Add>);
        functions.emplace_back([target = tally.Get()](int amount) { target->Add(amount); });
    }
    const auto raise = [&] {
        benchmark::DoNotOptimize(event);
        event(1);
    };
    std::function<void(int)>& single = functions.front();
    const auto callSingle = [&] {
        benchmark::DoNotOptimize(single);
        single(1);
    };
    const auto callAll = [&] {
        benchmark::DoNotOptimize(functions);
        for (const auto& function : functions) function(1);
    };
    SideBySide sides(RAISES_PER_BATCH);
    if (functions.size() == 1) {
        for (auto _ : state) sides.Turn(raise, callSingle);
    } else {
        for (auto _ : state) sides.Turn(raise, callAll);
    }
    sides.Report(state);
}
BENCHMARK(PeerEvent)->Arg(1)->Arg(4)->Arg(16);

}  // namespace
}  // namespace hollowmere
