/*
 * Times one call through `std::function` against one through an `Event` with a single listener.
 * Both end in the same `Counter::Add`, so the difference lies in the dispatch.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Event.h"

namespace engine {
namespace {

struct Counter : Object {
    void Add(int amount) { total += amount; }
    int total = 0;
};

template <class Callable>
void CallRepeatedly(benchmark::State& state, Callable& callable) {
    for (auto _ : state) {
        // Makes the compiler assume that the callable may have changed, so it can't settle the
        // target before the loop.
        benchmark::DoNotOptimize(callable);
        callable(1);
    }
}

void StdFunctionCall(benchmark::State& state) {
    const Ref<Counter> counter = New<Counter>();
    std::function<void(int)> function = [target = counter.Get()](int amount) { target->Add(amount); };
    CallRepeatedly(state, function);
}
BENCHMARK(StdFunctionCall);

void EventWithOneListener(benchmark::State& state) {
    const Ref<Counter> counter = New<Counter>();
    Event<int> event;
    event.Add(counter, &Counter::Add);
    CallRepeatedly(state, event);
}
BENCHMARK(EventWithOneListener);

}  // namespace
}  // namespace engine
