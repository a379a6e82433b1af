#include <functional>
#include <vector>

#include "AllocationCounter.h"
#include "PeerRatio.h"
#include "engine/core/Event.h"

namespace hollowmere {
namespace {

using namespace engine;

struct Tally : Object {
    void Add(int amount) { total += amount; }
    int total = 0;
};

void ReportAllocations(benchmark::State& state, uint64_t before) {
    const auto allocations = static_cast<double>(AllocationCount() - before);
    state.counters["allocations"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
}

std::string PairName(benchmark::State& state) { return "event/" + std::to_string(state.range()); }

// One listener is a single function object; more are a vector of them, called in order.
void PeerEventFunctions(benchmark::State& state) {
    const Ref<Tally> tally = New<Tally>();
    std::vector<std::function<void(int)>> functions;
    for (int i = 0; i < state.range(); ++i)
        functions.emplace_back([target = tally.Get()](int amount) { target->Add(amount); });
    const uint64_t allocationsBefore = AllocationCount();
    PeerTimer timer(state);
    if (functions.size() == 1) {
        std::function<void(int)>& function = functions.front();
        for (auto _ : state) {
            benchmark::DoNotOptimize(function);
            function(1);
        }
    } else {
        for (auto _ : state) {
            benchmark::DoNotOptimize(functions);
            for (const auto& function : functions) function(1);
        }
    }
    timer.KeepAsPeer(PairName(state));
    ReportAllocations(state, allocationsBefore);
}
BENCHMARK(PeerEventFunctions)->Arg(1)->Arg(4)->Arg(16);

void PeerEventOurs(benchmark::State& state) {
    const Ref<Tally> tally = New<Tally>();
    Event<int> event;
    for (int i = 0; i < state.range(); ++i) event.Add(tally, &Tally::Add);
    const uint64_t allocationsBefore = AllocationCount();
    PeerTimer timer(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(event);
        event(1);
    }
    timer.ReportRatio(PairName(state));
    ReportAllocations(state, allocationsBefore);
}
BENCHMARK(PeerEventOurs)->Arg(1)->Arg(4)->Arg(16);

}  // namespace
}  // namespace hollowmere
