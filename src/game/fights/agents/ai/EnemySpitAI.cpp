/*
 * Decides for an enemy that attacks from a distance: spit at a target it can attack, otherwise
 * walk closer, otherwise give no command from this step. The decision step holds no state and
 * calls back into the asset, which remembers by agent id the target last chosen for a spit. That
 * lock is tried before a fresh choice and dropped once the target can't be attacked. Spits and
 * walks carry stop conditions built on the same tests as the choice, so a command ends when its
 * reason is gone and the next decision starts anew.
 */
#include "game/fights/agents/ai/EnemySpitAI.h"

#include "engine/reflect/Reflect.h"
#include "game/definitions/FighterDef.h"
#include "game/expressions/MireExpression.h"
#include "game/fights/FightingTargetsDatabase.h"
#include "game/fights/agents/AttackComponent.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/HPComponent.h"
#include "game/fights/agents/commands/GoToDestinationModifier.h"
#include "game/fights/agents/commands/MobCommandGoTo.h"
#include "game/fights/agents/commands/ZombieAttackCommands.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

REFLECT(EnemySpitAI::SpitEngagementDecisionStep, IEnemyDecisionStep) {}
REFLECT(EnemySpitAI, EnemyDefaultAI) { FIELD(debugSpitAI); }

namespace {

using AgentGeometry::AgentPosition;
using AgentGeometry::FlatDistance;

// A default SGuid stands for an agent without a view or record; LockTarget and ClearLockedTarget
// skip such an agent, so it never enters the map.
SGuid IdOf(const Ref<FightingAgent>& agent) {
    const Ref<Wgo> view = agent ? agent->GetWgo() : nullptr;
    return view && view->Data() ? view->Data()->UniqueId() : SGuid();
}

}  // namespace

Ref<MobCommand> EnemySpitAI::SpitEngagementDecisionStep::TryCreateCommand(const EnemyDecisionContext& context) {
    // The step works just for an EnemySpitAI; listed in another asset, it gives no command.
    const Ref<EnemySpitAI> owner = As<EnemySpitAI>(context.Owner());
    return owner ? owner->TryGetSpitEngagementCommand(context) : nullptr;
}

Ref<MobCommand> EnemySpitAI::GetCommand(const Ref<FightingAgent>& agent, const PotentialTargets& targets) {
    return EnemyDefaultAI::GetCommand(agent, targets);
}

List<Ref<IEnemyDecisionStep>> EnemySpitAI::DefaultDecisionSteps() const {
    // The base class's line engagement and primary target steps are not in the list, since the
    // spit step picks its targets itself.
    return {New<SpitEngagementDecisionStep>(), New<CapturePointDecisionStep>()};
}

// Tests on a target

float EnemySpitAI::GetAttackRange(const Ref<FightingAgent>& agent) {
    // Evaluated anew on each call, with the agent and its record as input to the expression.
    // Without a definition or expression the range is 0, not the base class's attackDistance,
    // which leaves DOCKING_DISTANCE as the whole reach.
    const Ref<FighterDef> definition = agent ? agent->GetFighterDef() : nullptr;
    if (!definition || !definition->atkRange->HasExpression()) return 0;
    MireExpressionContext about;
    about.combatEntity = agent->GetWgo();
    about.wgoData = agent->GetWgo()->Data();
    return definition->atkRange->EvaluateFloat(about);
}

bool EnemySpitAI::IsTargetAliveAndValid(const Ref<FightingAgent>& agent, const Ref<ICombatEntity>& entity) const {
    // Has to come first and must refuse a null entity, because the next line dereferences it.
    if (!IsTargetValid(entity, agent)) return false;
    const Ref<HPComponent> hp = entity->CombatEntityHpComponent();
    // Here a target without a health component counts as not alive.
    return hp && hp->Hp() > 0;
}

bool EnemySpitAI::IsWithinAttackRange(const Ref<FightingAgent>& agent, const Ref<ICombatEntity>& entity,
                                      float attackRange) {
    // Height is ignored. The added DOCKING_DISTANCE keeps an agent in range that stopped a little
    // short of its exact goal.
    return FlatDistance(AgentPosition(agent), entity->CombatEntityPosition()) <= attackRange + DOCKING_DISTANCE;
}

Vector3 EnemySpitAI::GetLinecastOrigin(const Ref<FightingAgent>& agent) {
    const Ref<AttackComponent> attack = agent->GetAttackComponent();
    const Ref<Weapon> weapon = attack ? attack->GetWeapon() : nullptr;
    // Sight is judged from where the weapon is; an agent without one looks from its own position,
    // raised by the same offset as the target's end of the line.
    if (weapon) return weapon->GetTransform()->Position();
    return AgentPosition(agent) + Vector3::UP * Y_LINECAST_OFFSET;
}

bool EnemySpitAI::HasDirectVisionToTarget(const Ref<FightingAgent>& agent, const Ref<ICombatEntity>& entity) {
    return TryLineCastByRecast(GetLinecastOrigin(agent),
                               entity->CombatEntityPosition() + Vector3::UP * Y_LINECAST_OFFSET);
}

bool EnemySpitAI::IsTargetAttackable(const Ref<FightingAgent>& agent, const Ref<ICombatEntity>& entity,
                                     float attackRange) const {
    // The cheap tests run first, so the line cast is made just for living targets in range.
    if (!IsTargetAliveAndValid(agent, entity) || !IsWithinAttackRange(agent, entity, attackRange)) return false;
    // Barricades and towers need no clear line: in range is enough for them, even with something
    // in between.
    return FightingWgoTarget::IsBarricadeOrTower(entity) || HasDirectVisionToTarget(agent, entity);
}

// Locks

SGuid EnemySpitAI::LockedTargetOf(const Ref<FightingAgent>& agent) const {
    // A default SGuid means that nothing is locked.
    const SGuid* locked = lockedTargetByAgent.Find(IdOf(agent));
    return locked ? *locked : SGuid();
}

void EnemySpitAI::LockTarget(const Ref<FightingAgent>& agent, const Ref<ICombatEntity>& entity) {
    const SGuid id = IdOf(agent);
    // Stores the id rather than a reference, so a lock neither keeps its target alive nor dangles
    // when the target goes. A new lock replaces the old one.
    if (!id.IsEmpty() && entity) lockedTargetByAgent.Set(id, entity->CombatEntityUID());
}

void EnemySpitAI::ClearLockedTarget(const Ref<FightingAgent>& agent) {
    const SGuid id = IdOf(agent);
    if (!id.IsEmpty()) lockedTargetByAgent.Remove(id);
}

// Gives null when the locked target has left the list of targets, which the caller treats as a
// lost lock.
Ref<ICombatEntity> EnemySpitAI::FindTargetById(const List<Ref<ICombatEntity>>& targets, SGuid targetId) {
    for (const Ref<ICombatEntity>& target : targets) {
        if (target && target->CombatEntityUID() == targetId) return target;
    }
    return nullptr;
}

// Choosing what to spit at

Ref<MobCommand> EnemySpitAI::TryGetSpitEngagementCommand(const EnemyDecisionContext& context) {
    // Turns the resolved target into a command: a spit with a lock if it can be attacked now,
    // otherwise a walk towards it without a lock. With no target at all the lock is dropped as
    // well and the result is null.
    const Ref<FightingAgent> agent = context.Agent();
    if (context.HasPlayerTargets()) {
        const float range = GetAttackRange(agent);
        if (const Ref<ICombatEntity> target = ResolveEngagementTarget(context, range)) {
            // Tested here because ResolveEngagementTarget also returns targets that are merely
            // worth approaching.
            if (IsTargetAttackable(agent, target, range)) {
                LockTarget(agent, target);
                return CreateSpitAttackCommand(context, target, range);
            }
            ClearLockedTarget(agent);
            return CreateApproachCommand(context, target, range);
        }
    }
    ClearLockedTarget(agent);
    return nullptr;
}

Ref<ICombatEntity> EnemySpitAI::ResolveEngagementTarget(const EnemyDecisionContext& context, float attackRange) {
    const Ref<FightingAgent> agent = context.Agent();
    // The lock goes before priority and distance: as long as the locked target can be attacked, a
    // nearer or more important one does not draw the agent away. Without that, an agent between
    // two similar targets could switch at each decision. Next comes the best attackable target,
    // and last one to walk to.
    const SGuid locked = LockedTargetOf(agent);
    if (!locked.IsEmpty()) {
        const Ref<ICombatEntity> kept = FindTargetById(context.PlayerTargets()(), locked);
        if (kept && IsTargetAttackable(agent, kept, attackRange)) return kept;
        ClearLockedTarget(agent);
    }
    if (const Ref<ICombatEntity> attackable = FindClosestAttackableTarget(context, attackRange)) return attackable;
    return FindClosestApproachTarget(context);
}

Ref<ICombatEntity> EnemySpitAI::FindClosestAttackableTarget(const EnemyDecisionContext& context,
                                                            float attackRange) const {
    // Priority decides first, and distance just between equals: priority 2 at distance 6 beats
    // priority 1 at distance 2. On a full tie the earlier one in the list stays.
    const Ref<FightingAgent> agent = context.Agent();
    const Vector3 position = AgentPosition(agent);
    Ref<ICombatEntity> best;
    // Lets priorities from -1 upwards win; a target with a lower one is never picked.
    int bestPriority = -1;
    float bestDistance = Math::INFINITE;
    for (const Ref<ICombatEntity>& target : context.PlayerTargets()()) {
        if (!target || !IsTargetAttackable(agent, target, attackRange)) continue;
        const int priority = target->AttackPriority();
        const float distance = FlatDistance(position, target->CombatEntityPosition());
        if (priority > bestPriority || (priority == bestPriority && distance < bestDistance)) {
            best = target;
            bestPriority = priority;
            bestDistance = distance;
        }
    }
    return best;
}

Ref<ICombatEntity> EnemySpitAI::FindClosestApproachTarget(const EnemyDecisionContext& context) const {
    const Ref<FightingAgent> agent = context.Agent();
    if (const Ref<ICombatEntity> near = context.ClosestAggroTarget(); near && IsTargetAliveAndValid(agent, near))
        return near;
    // On its nearest capture point the agent goes after its aggro target or nobody, so that it
    // does not leave the point for a distant target.
    if (context.IsAgentOnNearestCapturePoint()) return nullptr;
    const Ref<ICombatEntity> closest = context.ClosestTarget();
    if (!closest || !IsTargetAliveAndValid(agent, closest)) return nullptr;
    const float distance = FlatDistance(AgentPosition(agent), closest->CombatEntityPosition());
    // Just the single closest target is considered. If it is invalid or beyond deAggroDistance, no
    // other is tried.
    return distance <= deAggroDistance ? closest : nullptr;
}

// Commands

Ref<MobCommand> EnemySpitAI::CreateSpitAttackCommand(const EnemyDecisionContext& context,
                                                     const Ref<ICombatEntity>& entity, float attackRange) {
    // Weak references, so that the command does not keep agent or target alive; the loss of either
    // ends the spit.
    const Weak<FightingAgent> spitter = context.Agent();
    const Weak<ICombatEntity> target = entity;
    const Ref<ZombieSpitAttackCommand> spit = New<ZombieSpitAttackCommand>(attackRange);
    spit->WithDebugLogs(debugSpitAI);
    spit->WithCustomStopCondition({this, [this, spitter, target] {
                                       const Ref<FightingAgent> agent = spitter;
                                       const Ref<ICombatEntity> current = target;
                                       return !agent || !current ||
                                              !IsTargetAttackable(agent, current, GetAttackRange(agent));
                                   }});
    return MobCommand::ToTarget(spit, entity);
}

Ref<MobCommand> EnemySpitAI::CreateApproachCommand(const EnemyDecisionContext& context,
                                                   const Ref<ICombatEntity>& entity, float attackRange) {
    const Ref<FightingAgent> agent = context.Agent();
    // Picks where to walk: to a free dock point on the target if there is one, otherwise to a
    // distance from the target. Null means there is nowhere better to stand, or that the target is
    // no longer valid.
    if (!IsTargetAliveAndValid(agent, entity)) return nullptr;
    const Callback<bool()> stop = CreateApproachStopCondition(context, entity);
    const Ref<Wgo> targetObject = As<Wgo>(entity);
    // Done before a dock point is looked for, so that the agent does not hold a place on one
    // object while walking to another.
    ReleaseTakenDockPointIfDifferent(agent, targetObject);
    const Vector3 position = AgentPosition(agent);
    const bool inRange = IsWithinAttackRange(agent, entity, attackRange);
    const bool inSight = HasDirectVisionToTarget(agent, entity);

    Ref<DockPointData> dock;
    if (targetObject && TryGetDockPoint(agent, targetObject, dock, Availability::OnlyNotOccupied, Filter::All, false)) {
        const float toDock = FlatDistance(position, dock->GetPosFrom(targetObject->Data()->Position()));
        if (inRange) {
            // In range and in sight, walking would gain nothing. In range without sight, the agent
            // moves in towards the dock point to get a clear line.
            if (inSight) return nullptr;
            return CreateGoToCommand(agent, entity, dock, DOCKING_DISTANCE, stop);
        }
        // Still away from the dock point, so it walks there. An agent already within
        // DOCKING_DISTANCE of it falls through to the offsets below.
        if (toDock - DOCKING_DISTANCE >= TINY_EPSILON)
            return MobCommand::ToTarget(CreateDockGoTo(agent, dock, stop), targetObject);
    }

    const float distance = FlatDistance(position, entity->CombatEntityPosition());
    // The distance from the target at which the walk ends. For a target without dock points it is
    // the attack range: range 5 and a target 8 away make a walk of about 3. When the dock points
    // are taken, the overflow ring sets the distance instead.
    float offset = attackRange;
    Ref<DockPointData> overflow;
    float ring = 0;
    if (dock) {
        offset = DOCKING_DISTANCE;
    } else if (targetObject && TryGetOverflowDockRing(agent, targetObject, overflow, ring)) {
        offset = ring;
    }
    if (!inSight && inRange) offset = DOCKING_DISTANCE;  // in reach but not in sight: closer, for a clear line
    // Already as close as the offset asks. A walk of no length would be issued again at each
    // decision.
    if (distance - offset < TINY_EPSILON) return nullptr;
    return CreateGoToCommand(agent, entity, dock, offset, stop);
}

Ref<MobCommand> EnemySpitAI::CreateGoToCommand(const Ref<FightingAgent>& agent, const Ref<ICombatEntity>& entity,
                                               const Ref<DockPointData>& dockPoint, float destinationOffset,
                                               Callback<bool()> goToStopCondition) {
    // The arrival callback may run after the agent is gone, so it holds the walker weakly.
    const Weak<FightingAgent> walker = agent;
    const Ref<MobCommandGoTo> walk = New<MobCommandGoTo>(New<CombatEntityDestinationModifier>(dockPoint));
    walk->WithCustomTargetDestinationOffset(destinationOffset);
    // Checks at intervals of retargetDeltaTime, since the condition makes line casts and target
    // searches; the random first delay spreads that cost over a group.
    walk->WithCustomStopCondition(std::move(goToStopCondition), retargetDeltaTime, RandomFirstCheckDelay());
    walk->WithCustomActionOnDestReached({this, [walker] { TryAnchorAtTakenDockPoint(walker); }});
    return MobCommand::ToTarget(walk, entity);
}

Callback<bool()> EnemySpitAI::CreateApproachStopCondition(const EnemyDecisionContext& context,
                                                          const Ref<ICombatEntity>& chosenEntity) {
    const Weak<ICombatEntity> chosen = chosenEntity;
    // Captures the context by value, so the check can ask for targets again long after the
    // decision that made it.
    return {this, [this, context, chosen] {
                const Ref<FightingAgent> agent = context.Agent();
                const Ref<ICombatEntity> target = chosen;
                if (!agent || !IsTargetAliveAndValid(agent, target)) return true;
                // Success ends the walk too: the next decision finds the target attackable, locks
                // it and spits.
                if (IsTargetAttackable(agent, target, GetAttackRange(agent))) return true;
                const Ref<ICombatEntity> better = FindClosestApproachTarget(context);
                // No better target does not stop the walk. That matters on a capture point, where
                // FindClosestApproachTarget may return null while the chosen target is still good.
                if (better && better->CombatEntityUID() != target->CombatEntityUID()) return true;
                return ShouldRetargetDockAssignment(agent, target);
            }};
}

}  // namespace hollowmere
