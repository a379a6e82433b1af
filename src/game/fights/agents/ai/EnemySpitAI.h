/*
 * Declares a ranged enemy's decision: a step that asks for a spit engagement, the target searches
 * and checks behind it, and the builders of the attack and approach commands. The only lasting
 * decision state is the lock map, kept per agent, so one AI object can serve several agents
 * without mixing up their targets. Const and static methods cannot change that map; resolving a
 * target, locking, clearing and building commands are non-const.
 */
#pragma once

#include "game/fights/agents/ai/EnemyDefaultAI.h"
#include "game/foundation/SGuid.h"

namespace hollowmere {

class DockPointData;

// An enemy that spits from afar: it keeps one target as long as it can hit it, else takes the best one it can hit
// now, else walks until it has the range and a clear line.
class EnemySpitAI : public EnemyDefaultAI {
public:
    static constexpr float TINY_EPSILON = 0.0001f;

    bool debugSpitAI = false;

    // Has no fields of its own: the locks live in the outer AI, so a step carries nothing over
    // from one agent or decision to the next.
    class SpitEngagementDecisionStep : public IEnemyDecisionStep {
    public:
        Ref<MobCommand> TryCreateCommand(const EnemyDecisionContext& context) override;

    private:
        REFLECTED(SpitEngagementDecisionStep);
    };

    Ref<MobCommand> GetCommand(const Ref<FightingAgent>& agent, const PotentialTargets& targets) override;
    List<Ref<IEnemyDecisionStep>> DefaultDecisionSteps() const override;

    Ref<MobCommand> TryGetSpitEngagementCommand(const EnemyDecisionContext& context);
    static float GetAttackRange(const Ref<FightingAgent>& agent);
    // Non-const, unlike the two searches below, so it is free to change the lock while it picks.
    Ref<ICombatEntity> ResolveEngagementTarget(const EnemyDecisionContext& context, float attackRange);
    Ref<ICombatEntity> FindClosestAttackableTarget(const EnemyDecisionContext& context, float attackRange) const;
    // Takes no range, because a target to walk towards may still be out of reach.
    Ref<ICombatEntity> FindClosestApproachTarget(const EnemyDecisionContext& context) const;
    static Ref<ICombatEntity> FindTargetById(const List<Ref<ICombatEntity>>& targets, SGuid targetId);
    bool IsTargetAliveAndValid(const Ref<FightingAgent>& agent, const Ref<ICombatEntity>& entity) const;
    bool IsTargetAttackable(const Ref<FightingAgent>& agent, const Ref<ICombatEntity>& entity, float attackRange) const;
    static bool IsWithinAttackRange(const Ref<FightingAgent>& agent, const Ref<ICombatEntity>& entity,
                                    float attackRange);
    static bool HasDirectVisionToTarget(const Ref<FightingAgent>& agent, const Ref<ICombatEntity>& entity);
    void LockTarget(const Ref<FightingAgent>& agent, const Ref<ICombatEntity>& entity);
    void ClearLockedTarget(const Ref<FightingAgent>& agent);
    SGuid LockedTargetOf(const Ref<FightingAgent>& agent) const;
    Ref<MobCommand> CreateSpitAttackCommand(const EnemyDecisionContext& context, const Ref<ICombatEntity>& entity,
                                            float attackRange);
    Ref<MobCommand> CreateApproachCommand(const EnemyDecisionContext& context, const Ref<ICombatEntity>& entity,
                                          float attackRange);
    Ref<MobCommand> CreateGoToCommand(const Ref<FightingAgent>& agent, const Ref<ICombatEntity>& entity,
                                      const Ref<DockPointData>& dockPoint, float destinationOffset,
                                      Callback<bool()> goToStopCondition);
    // The callback is asked after this call has returned, so whatever it needs from the context
    // must be held by the callback itself and not through the reference parameter.
    Callback<bool()> CreateApproachStopCondition(const EnemyDecisionContext& context,
                                                 const Ref<ICombatEntity>& chosenEntity);
    static Vector3 GetLinecastOrigin(const Ref<FightingAgent>& agent);

private:
    REFLECTED(EnemySpitAI);

    // Holds ids and not Refs, so an entry keeps neither the agent nor the target alive, and the
    // target has to be found again by id. An entry does not vanish with its agent; it stays until
    // it is erased.
    OrderedMap<SGuid, SGuid> lockedTargetByAgent;  // agent's world object id to its target's id
};

}  // namespace hollowmere
