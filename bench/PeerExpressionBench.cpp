#include <muParser.h>

#include "AllocationCounter.h"
#include "PeerRatio.h"
#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Yaml.h"
#include "game/definitions/GameBalance.h"
#include "game/expressions/MireExpression.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerData.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/WgoPartBakedDataCollection.h"

namespace hollowmere {
namespace {

// One rule in both languages: ours reads the game's values by name through the scope, the formula parser reads
// variables that were bound to it once.
struct RulePair {
    const char* ours;
    const char* peer;
};

constexpr RulePair CACHED_RULE{"$energy * 2 + @level > 10", "energy * 2 + level > 10"};
constexpr RulePair THREE_FUNCTIONS{"Max($energy, @level) + Min($energy, 2) + Abs(@level - 7)",
                                   "max(energy, level) + min(energy, 2) + abs(level - 7)"};
constexpr RulePair COMPARISON_CHAIN{"$energy > 1 && @level < 5 && $energy != @level || @level >= 10",
                                    "energy > 1 && level < 5 && energy != level || level >= 10"};

constexpr std::string_view BALANCE = "{itemDefs: [{id: empty}, {id: inventory}], wgoDefs: [{id: bench_station}]}";

constexpr double ENERGY = 4;
constexpr double LEVEL = 3;

void ReportAllocations(benchmark::State& state, uint64_t before) {
    const auto allocations = static_cast<double>(AllocationCount() - before);
    state.counters["allocations"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
}

void PeerRuleMuParser(benchmark::State& state, RulePair rule, const std::string& pair) {
    double energy = ENERGY;
    double level = LEVEL;
    mu::Parser parser;
    parser.DefineVar("energy", &energy);
    parser.DefineVar("level", &level);
    parser.SetExpr(rule.peer);
    parser.Eval();
    const uint64_t allocationsBefore = AllocationCount();
    PeerTimer timer(state);
    for (auto _ : state) benchmark::DoNotOptimize(parser.Eval());
    timer.KeepAsPeer(pair);
    ReportAllocations(state, allocationsBefore);
}

void PeerRuleOurs(benchmark::State& state, RulePair rule, const std::string& pair) {
    GameBalance::Activate(Read<Ref<GameBalance>>(ParseYaml(BALANCE, "rows.yaml")));
    WgoPartBakedDataCollection::SetReference(New<WgoPartBakedDataCollection>());
    const Ref<PlayerData> player = NewBare<PlayerData>();
    MainGame::SetPlayerData(player);
    player->SetRes("energy", ENERGY);
    const auto station = New<WgoData>("bench_station", Vector3());
    station->SetGameRes("level", LEVEL);
    const Ref<MireExpression> parsed = MireExpression::ParseExpression<MireExpression>(rule.ours);
    const MireExpressionContext about(station.Get());
    parsed->EvaluateFloat(about);
    const uint64_t allocationsBefore = AllocationCount();
    PeerTimer timer(state);
    for (auto _ : state) benchmark::DoNotOptimize(parsed->EvaluateFloat(about));
    timer.ReportRatio(pair);
    ReportAllocations(state, allocationsBefore);
    MainGame::SetPlayerData(nullptr);
}

BENCHMARK_CAPTURE(PeerRuleMuParser, cached, CACHED_RULE, "rule/cached");
BENCHMARK_CAPTURE(PeerRuleMuParser, three_functions, THREE_FUNCTIONS, "rule/three_functions");
BENCHMARK_CAPTURE(PeerRuleMuParser, comparison_chain, COMPARISON_CHAIN, "rule/comparison_chain");
BENCHMARK_CAPTURE(PeerRuleOurs, cached, CACHED_RULE, "rule/cached");
BENCHMARK_CAPTURE(PeerRuleOurs, three_functions, THREE_FUNCTIONS, "rule/three_functions");
BENCHMARK_CAPTURE(PeerRuleOurs, comparison_chain, COMPARISON_CHAIN, "rule/comparison_chain");

}  // namespace
}  // namespace hollowmere
