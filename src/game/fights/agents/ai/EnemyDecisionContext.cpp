/*
 * Takes a snapshot of the fight for one enemy decision: the targets on the fighter's line, the
 * closest player targets and the capture point to head for. Each constructor settles the line
 * targets first and leaves the rest to FillCommonFields. The choices are stored weakly and are not
 * refreshed, while the target sequence is kept so that later checks can gather candidates again.
 */
#include "game/fights/agents/ai/EnemyDecisionContext.h"

#include "game/definitions/MireConstsFighting.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/agents/AgentsGroupBehaviourController.h"
#include "game/fights/agents/AttackComponent.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/ai/EnemyDefaultAI.h"
#include "game/fights/flow/FightingCapturePoint.h"
#include "game/fights/flow/FightingLevel.h"
#include "game/fights/flow/FightingLine.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {
namespace {

Ref<FightingLine> LineOf(const Ref<FightingAgent>& agent) {
    const Ref<AgentsGroupBehaviourController> group = agent ? agent->ParentController() : nullptr;
    return group ? group->GetFightingLine() : nullptr;
}

// Falls back to the level's base point when the line is null, no sector is found or the sector has
// no point, so null comes back only without a controller, a level or a base point.
Ref<FightingCapturePoint> NextCapturePoint(const Ref<FightingLine>& line) {
    const Ref<FightingSector> sector =
        line ? line->FindNearestEnemySectorBy(MireConsts::Fighting::TeamType::WildZombie) : nullptr;
    if (sector && sector->point) return sector->point;
    const Ref<FightingGameController> controller = AgentAI::GetFightingGameController();
    const Ref<FightingLevel> level = controller ? controller->CurrentLevel() : nullptr;
    return level ? Ref<FightingCapturePoint>(level->baseCapturePoint) : nullptr;
}

}  // namespace

EnemyDecisionContext::EnemyDecisionContext(const Ref<EnemyDefaultAI>& owner, const Ref<FightingAgent>& agent,
                                           AgentAI::PotentialTargets playerTargets, float aggroDistance)
    : owner(owner), agent(agent), playerTargets(std::move(playerTargets)), aggroDistance(aggroDistance) {
    // Here `agent` and `owner` are the strong parameters, not the weak members; `playerTargets`
    // has been moved from, so the body must not read it.
    const Ref<FightingLine> line = LineOf(agent);
    nearestTargetOnLine = owner->FindFrontmostTargetOnLine(agent, line, false, {});
    nearestTargetOnLineDirectVisible = owner->FindFrontmostTargetOnLine(agent, line, true, {});
    FillCommonFields();
}

EnemyDecisionContext::EnemyDecisionContext(const Ref<EnemyDefaultAI>& owner, const Ref<FightingAgent>& agent,
                                           AgentAI::PotentialTargets playerTargets, float aggroDistance,
                                           const Ref<ICombatEntity>& lineTarget)
    : owner(owner), agent(agent), playerTargets(std::move(playerTargets)), aggroDistance(aggroDistance) {
    // A refused target leaves the field null: no search replaces it, though the directly visible
    // one is still looked up.
    if (owner->IsTargetValid(lineTarget, agent)) nearestTargetOnLine = lineTarget;
    if (const Ref<FightingLine> line = LineOf(agent))
        nearestTargetOnLineDirectVisible = owner->FindFrontmostTargetOnLine(agent, line, true, {});
    FillCommonFields();
}

void EnemyDecisionContext::FillCommonFields() {
    const Ref<FightingAgent> deciding = agent;
    const Ref<AttackComponent> attack = deciding->GetAttackComponent();
    isRangedAttacker = attack && attack->IsRangedWeapon();
    const Vector3 position = AgentGeometry::AgentPosition(deciding);
    const auto team = deciding->GetWgo()->GetTeamType();
    // Both choices are made from the same moment's candidates, gathered once.
    const List<Ref<ICombatEntity>> candidates = playerTargets ? playerTargets() : List<Ref<ICombatEntity>>();
    // With an aggro distance of 5 and one enemy 8 away, this stays null while the unlimited choice
    // below takes that enemy.
    closestAggroTarget = AgentAI::GetClosestTarget(position, candidates, team, aggroDistance, isRangedAttacker);
    closestTarget = AgentAI::GetClosestTarget(position, candidates, team, Math::INFINITE, false);
    nearestCapturePoint = NextCapturePoint(LineOf(deciding));
    isAgentOnNearestCapturePoint =
        nearestCapturePoint && EnemyDefaultAI::IsOnCapturePoint(position, nearestCapturePoint);
}

// Gathers the sequence anew, so the answer may differ from the choices stored at construction.
bool EnemyDecisionContext::HasPlayerTargets() const { return playerTargets && !playerTargets().IsEmpty(); }

}  // namespace hollowmere
