#include <benchmark/benchmark.h>

#include <deque>

#include "engine/scene/SceneLoop.h"
#include "engine/scene/SceneObject.h"
#include "game/definitions/MireConstsFighting.h"
#include "game/fights/FightingTargetsDatabase.h"
#include "game/fights/agents/AttackContext.h"
#include "game/fights/flow/FightingLevelPreset.h"
#include "game/fights/flow/FightingLevelPresetProcessor.h"

// The fight's spawning and its targets: a spawn phase asking for a hundred enemies in one step, as they enter the
// controller's queue, and two hundred agents each asking the targets database for the nearest enemy in a frame.

namespace hollowmere {
namespace {

// A target with a place and a side, and nothing else of a fighter.
class BenchTarget : public Object, public ICombatEntity {
public:
    BenchTarget(TeamType team, Vector3 position) : team(team), position(position) {}

    // Each target returns the same default id, so code that keys on it cannot tell two of them
    // apart.
    SGuid CombatEntityUID() const override { return {}; }
    TeamType GetTeamType() const override { return team; }
    EntityType GetEntityType() const override { return {}; }
    Vector3 CombatEntityPosition() const override { return position; }
    // There is no health to read, so a caller must check for null before using the component.
    Ref<HPComponent> CombatEntityHpComponent() const override { return nullptr; }
    int ArmorValue() override { return 0; }
    int CombatEntityQuality() override { return 1; }
    int AttackPriority() const override { return 0; }
    void SetAttackPriority(int) override {}
    bool HasAnyDockPoint() const override { return false; }
    // The answer is fixed and the setter below ignores its argument, so no target drops out of the
    // fight during a run.
    bool IsActiveCombatant() const override { return true; }
    void SetIsActiveCombatant(bool) override {}
    // Straight-line distance from the stored position; the asking team makes no difference here.
    float GetCombatEntityDistance(Vector3 from, TeamType) const override { return Vector3::Distance(from, position); }
    float GetCombatEntityGameRes(std::string_view) const override { return 0; }
    void OnOtherCombatTargetReachedToMe(Ref<ICombatEntity>) override {}
    void OnOtherCombatTargetHitMe(AttackContext) override {}

private:
    TeamType team;
    Vector3 position;
};

using TeamType = MireConsts::Fighting::TeamType;

void BM_SpawnPhaseOfAHundred(benchmark::State& state) {
    const Ref<SceneObject> host = New<SceneObject>("Waves");
    const Ref<FightingLevelPresetProcessor> processor = host->AddComponent<FightingLevelPresetProcessor>();
    const Ref<FightingLineData> line = New<FightingLineData>();
    std::deque<std::pair<std::string, Ref<FightingLineData>>> queue;
    // The event carries an id and a count, and the handler unrolls them into one entry per enemy:
    // a call with a count of 25 adds 25 entries. It captures the queue by reference, so the phase
    // may only be updated while the queue is in scope.
    processor->OnEnemiesSpawn.Add({Unowned, [&](std::string id, int count, Ref<FightingLineData> onLine) {
                                       for (int entry = 0; entry < count; ++entry) queue.emplace_back(id, onLine);
                                   }});
    const Ref<FightingPhaseSpawnEnemiesData> phase = New<FightingPhaseSpawnEnemiesData>();
    phase->duration = 60;
    phase->mixEnemiesForSpawn = state.range(0) != 0;
    // Four kinds of 25 each make up the hundred.
    for (const char* id : {"zmb_biter", "zmb_legless", "zmb_spitter", "zmb_door_carrier"}) phase->enemies.Add({id, 25});
    for (auto _ : state) {
        // Both resets are inside the timed loop, so their cost is part of the result. Without
        // clearing, the queue would grow with each pass and the counter below would depend on the
        // number of iterations.
        phase->Reset();
        queue.clear();
        int sent = 0;
        phase->UpdatePhase(0, processor, line, sent);
        benchmark::DoNotOptimize(sent);
    }
    // Holds what the last pass alone queued.
    state.counters["queued"] = static_cast<double>(queue.size());
}
// The argument sets mixEnemiesForSpawn: 0 leaves it off, 1 turns it on.
BENCHMARK(BM_SpawnPhaseOfAHundred)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Each of the two hundred agents walks the enemy team's ready list for the nearest.
void BM_NearestTargetForTwoHundredAgents(benchmark::State& state) {
    const Ref<FightingTargetsDatabase> targets = New<FightingTargetsDatabase>();
    constexpr int PER_SIDE = 100;
    for (int index = 0; index < PER_SIDE; ++index) {
        // The integer division is intended: index 57 gives row 5 and column 7, so the player
        // stands at (7, 0, 5) and the zombie at (7, 0, 35).
        const float row = static_cast<float>(index / 10);
        const float column = static_cast<float>(index % 10);
        targets->Register(New<BenchTarget>(TeamType::Player, Vector3(column, 0, row)), 0, index % 3, true, false);
        targets->Register(New<BenchTarget>(TeamType::WildZombie, Vector3(column, 0, 30 + row)), 0, index % 3, true,
                          false);
    }
    for (auto _ : state) {
        for (const TeamType side : {TeamType::Player, TeamType::WildZombie}) {
            const TeamType enemy = side == TeamType::Player ? TeamType::WildZombie : TeamType::Player;
            for (const Ref<ICombatEntity>& agent : targets->GetTargetsByTeam(side).Items()) {
                const Vector3 from = agent->CombatEntityPosition();
                float best = std::numeric_limits<float>::max();
                Ref<ICombatEntity> nearest;
                for (const Ref<ICombatEntity>& candidate : targets->GetTargetsByTeam(enemy).Items()) {
                    const float distance = candidate->GetCombatEntityDistance(from, side);
                    // The strict comparison keeps the first of equally near candidates. The player
                    // at (7, 0, 5) ends with the zombie at (7, 0, 30), 25 units away.
                    if (distance < best) {
                        best = distance;
                        nearest = candidate;
                    }
                }
                // Nothing else reads the result, so without this the compiler could drop the
                // search.
                benchmark::DoNotOptimize(nearest);
            }
        }
    }
}
BENCHMARK(BM_NearestTargetForTwoHundredAgents)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hollowmere
