#pragma once

#include "game/fights/agents/AgentAI.h"
#include "game/fights/agents/ai/AllyEnemyTargets.h"

namespace hollowmere {

class AgentsGroupFlagController;
class AllyDefaultAI;

// What an ally AI knows at one decision, shared by its steps and copied into every stop condition.
class AllyDecisionContext {
public:
    AllyDecisionContext() = default;
    // `potentialTargets` are `candidates` as the owner wraps them; the enemies are sorted out of the candidates of
    // this moment.
    AllyDecisionContext(const Ref<AllyDefaultAI>& owner, const Ref<FightingAgent>& agent,
                        const AgentAI::PotentialTargets& candidates, AgentAI::PotentialTargets potentialTargets,
                        const Ref<AgentsGroupFlagController>& flagController, float followDistance,
                        float attackDistance, float aggroDistance, float deAggroDistance);

    Ref<AllyDefaultAI> Owner() const { return owner; }
    Ref<FightingAgent> Agent() const { return agent; }
    Ref<AgentsGroupFlagController> FlagController() const { return flagController; }
    const List<Weak<ICombatEntity>>& EnemyTargets() const;
    // The enemies that may stand nearer than `maxDistance` to `from`; see `AllyEnemyTargets`.
    void CollectEnemiesPossiblyWithin(Vector3 from, float maxDistance, List<Weak<ICombatEntity>>& near) const;
    const AgentAI::PotentialTargets& PotentialTargets() const { return potentialTargets; }
    float AttackRange() const { return attackRange; }
    float FollowDistance() const { return followDistance; }
    float AggroDistance() const { return aggroDistance; }
    float DeAggroDistance() const { return deAggroDistance; }
    bool IsRangedAttacker() const { return isRangedAttacker; }
    bool HasEnemyTargets() const { return enemyTargets && !enemyTargets->IsEmpty(); }
    bool HasValidFlag() const;

private:
    Weak<AllyDefaultAI> owner;
    Weak<FightingAgent> agent;
    Weak<AgentsGroupFlagController> flagController;
    // Never changed once made: the decisions of one frame that see the same candidates share it, and so do the stop
    // conditions that copy the context.
    Ref<AllyEnemyTargets> enemyTargets;
    AgentAI::PotentialTargets potentialTargets;
    float attackRange = 0;
    float followDistance = 0;
    float aggroDistance = 0;
    float deAggroDistance = 0;
    bool isRangedAttacker = false;
};

}  // namespace hollowmere
