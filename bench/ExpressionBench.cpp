#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "game/definitions/GameBalance.h"
#include "game/expressions/MireExpression.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerData.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {
namespace {

// A rule of the balance as a designer writes it, parsed once and then evaluated again and again. The goals are
// 150 ns for each evaluation, and no allocation.
void EvaluateACachedRule(benchmark::State& state) {
    GameBalance::Activate(New<GameBalance>());
    const Ref<PlayerData> player = NewBare<PlayerData>();
    MainGame::SetPlayerData(player);
    player->SetRes("energy", 4);
    const auto station = New<WgoData>("bench_station", Vector3());
    station->SetGameRes("level", 3);
    const Ref<MireExpression> rule = MireExpression::ParseExpression<MireExpression>("$energy * 2 + @level > 10");
    const MireExpressionContext about(station.Get());
    rule->EvaluateBool(about);
    const uint64_t allocationsBefore = AllocationCount();
    for (auto _ : state) benchmark::DoNotOptimize(rule->EvaluateBool(about));
    const auto allocations = static_cast<double>(AllocationCount() - allocationsBefore);
    state.counters["allocations"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
    MainGame::SetPlayerData(nullptr);
}
BENCHMARK(EvaluateACachedRule);

}  // namespace
}  // namespace hollowmere
