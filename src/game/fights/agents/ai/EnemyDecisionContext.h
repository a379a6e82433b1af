#pragma once

#include "game/fights/agents/AgentAI.h"

namespace hollowmere {

class EnemyDefaultAI;
class FightingCapturePoint;

// What an enemy AI knows at one decision. Copied into every step and into the stop conditions of the commands made,
// which read the target sequence anew at each check.
class EnemyDecisionContext {
public:
    EnemyDecisionContext() = default;
    EnemyDecisionContext(const Ref<EnemyDefaultAI>& owner, const Ref<FightingAgent>& agent,
                         AgentAI::PotentialTargets playerTargets, float aggroDistance);
    // With the target on the line found by the caller, kept when the owner accepts it.
    EnemyDecisionContext(const Ref<EnemyDefaultAI>& owner, const Ref<FightingAgent>& agent,
                         AgentAI::PotentialTargets playerTargets, float aggroDistance,
                         const Ref<ICombatEntity>& nearestTargetOnLine);

    Ref<EnemyDefaultAI> Owner() const { return owner; }
    Ref<FightingAgent> Agent() const { return agent; }
    const AgentAI::PotentialTargets& PlayerTargets() const { return playerTargets; }
    float AggroDistance() const { return aggroDistance; }
    Ref<ICombatEntity> ClosestAggroTarget() const { return closestAggroTarget; }
    Ref<ICombatEntity> ClosestTarget() const { return closestTarget; }
    Ref<ICombatEntity> NearestTargetOnLine() const { return nearestTargetOnLine; }
    Ref<ICombatEntity> NearestTargetOnLineDirectVisible() const { return nearestTargetOnLineDirectVisible; }
    Ref<FightingCapturePoint> NearestCapturePoint() const { return nearestCapturePoint; }
    bool IsAgentOnNearestCapturePoint() const { return isAgentOnNearestCapturePoint; }
    bool IsRangedAttacker() const { return isRangedAttacker; }
    bool HasPlayerTargets() const;

private:
    void FillCommonFields();

    Weak<EnemyDefaultAI> owner;
    Weak<FightingAgent> agent;
    AgentAI::PotentialTargets playerTargets;
    float aggroDistance = 0;
    Weak<ICombatEntity> closestAggroTarget;
    Weak<ICombatEntity> closestTarget;
    Weak<ICombatEntity> nearestTargetOnLine;
    Weak<ICombatEntity> nearestTargetOnLineDirectVisible;
    Weak<FightingCapturePoint> nearestCapturePoint;
    bool isAgentOnNearestCapturePoint = false;
    bool isRangedAttacker = false;
};

}  // namespace hollowmere
