#include <muParser.h>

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

// A few microseconds of each side per turn: long enough that reading the clock costs nothing beside it, short enough
// that the machine's load changes little within a turn.
constexpr int64_t RULES_PER_BATCH = 500;

// The formula parser with its two variables bound once.
struct PeerSide {
    explicit PeerSide(const char* text) {
        parser.DefineVar("energy", &energy);
        parser.DefineVar("level", &level);
        parser.SetExpr(text);
        parser.Eval();
    }

    double energy = ENERGY;
    double level = LEVEL;
    mu::Parser parser;
};

// Our rule about the running player and a station, as the game evaluates it.
struct OurSide {
    explicit OurSide(const char* text) {
        GameBalance::Activate(Read<Ref<GameBalance>>(ParseYaml(BALANCE, "rows.yaml")));
        WgoPartBakedDataCollection::SetReference(New<WgoPartBakedDataCollection>());
        MainGame::SetPlayerData(player);
        player->SetRes("energy", ENERGY);
        station = New<WgoData>("bench_station", Vector3());
        station->SetGameRes("level", LEVEL);
        about = MireExpressionContext(station.Get());
        parsed = MireExpression::ParseExpression<MireExpression>(text);
        parsed->EvaluateFloat(about);
    }
    ~OurSide() { MainGame::SetPlayerData(nullptr); }

    const Ref<PlayerData> player = NewBare<PlayerData>();
    Ref<WgoData> station;
    MireExpressionContext about;
    Ref<MireExpression> parsed;
};

void PeerRule(benchmark::State& state, RulePair rule) {
    PeerSide peer(rule.peer);
    OurSide ours(rule.ours);
    SideBySide sides(RULES_PER_BATCH);
    const auto evaluateOurs = [&] { benchmark::DoNotOptimize(ours.parsed->EvaluateFloat(ours.about)); };
    const auto evaluatePeer = [&] { benchmark::DoNotOptimize(peer.parser.Eval()); };
    for (auto _ : state) sides.Turn(evaluateOurs, evaluatePeer);
    sides.Report(state);
}

BENCHMARK_CAPTURE(PeerRule, cached, CACHED_RULE);
BENCHMARK_CAPTURE(PeerRule, three_functions, THREE_FUNCTIONS);
BENCHMARK_CAPTURE(PeerRule, comparison_chain, COMPARISON_CHAIN);

}  // namespace
}  // namespace hollowmere
