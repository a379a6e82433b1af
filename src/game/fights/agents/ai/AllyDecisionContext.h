#pragma once

#include "game/fights/agents/AgentAI.h"

namespace hollowmere {

class AgentsGroupFlagController;
class AllyDefaultAI;

// What an ally AI knows at one decision, shared by its steps and copied into every stop condition.
class AllyDecisionContext {
public:
    AllyDecisionContext() = default;
    AllyDecisionContext(const Ref<AllyDefaultAI>& owner, const Ref<FightingAgent>& agent,
                        AgentAI::PotentialTargets potentialTargets,
                        const Ref<AgentsGroupFlagController>& flagController, float followDistance,
                        float attackDistance, float aggroDistance, float deAggroDistance);

    Ref<AllyDefaultAI> Owner() const { return owner; }
    Ref<FightingAgent> Agent() const { return agent; }
    Ref<AgentsGroupFlagController> FlagController() const { return flagController; }
    const List<Weak<ICombatEntity>>& EnemyTargets() const { return enemyTargets; }
    List<Ref<ICombatEntity>> EnemyTargetList() const;
    const AgentAI::PotentialTargets& PotentialTargets() const { return potentialTargets; }
    float AttackRange() const { return attackRange; }
    float FollowDistance() const { return followDistance; }
    float AggroDistance() const { return aggroDistance; }
    float DeAggroDistance() const { return deAggroDistance; }
    bool IsRangedAttacker() const { return isRangedAttacker; }
    bool HasEnemyTargets() const { return !enemyTargets.IsEmpty(); }
    bool HasValidFlag() const;

private:
    Weak<AllyDefaultAI> owner;
    Weak<FightingAgent> agent;
    Weak<AgentsGroupFlagController> flagController;
    List<Weak<ICombatEntity>> enemyTargets;
    AgentAI::PotentialTargets potentialTargets;
    float attackRange = 0;
    float followDistance = 0;
    float aggroDistance = 0;
    float deAggroDistance = 0;
    bool isRangedAttacker = false;
};

}  // namespace hollowmere
