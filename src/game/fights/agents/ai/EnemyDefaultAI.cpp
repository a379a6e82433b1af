/*
 * Chooses an enemy fighter's next command by running decision steps in order until one returns a
 * command. The built-in steps hand the shared context back to its owner, whose methods engage a
 * target on the line, take a capture point or go for the closest target. Those that pick an
 * opponent meet in DoGoAndAttackLogic, which turns it into a walk or a melee attack. The commands
 * carry stop conditions that repeat the choice against the current state of the fight, so a
 * command ends once its reason no longer holds.
 */
#include "game/fights/agents/ai/EnemyDefaultAI.h"

#include "engine/reflect/Reflect.h"
#include "game/definitions/FighterDef.h"
#include "game/definitions/ItemDef.h"
#include "game/expressions/MireExpression.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/FightingTargetsDatabase.h"
#include "game/fights/agents/AgentsGroupBehaviourController.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/ICombatEntity.h"
#include "game/fights/agents/Weapon.h"
#include "game/fights/agents/commands/GoToDestinationModifier.h"
#include "game/fights/agents/commands/MobCommandGoTo.h"
#include "game/fights/agents/commands/ZombieAttackCommands.h"
#include "game/fights/flow/FightingCapturePoint.h"
#include "game/fights/flow/FightingLine.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

REFLECT(IEnemyDecisionStep, Object) {}
REFLECT(EnemyDefaultAI::LineEngagementDecisionStep, IEnemyDecisionStep) {}
REFLECT(EnemyDefaultAI::CapturePointDecisionStep, IEnemyDecisionStep) {}
REFLECT(EnemyDefaultAI::PrimaryTargetDecisionStep, IEnemyDecisionStep) {}

REFLECT(EnemyDefaultAI, AgentAI) {
    FIELD(attackDistance);
    FIELD(retargetDeltaTime);
    FIELD(zombieMeleeDamage);
    FIELD(ignoreEntityTypes);
    FIELD(customDecisionSteps);
}

namespace {

// Flat distance from a control point below which the fighter counts as arrived; at exactly 0.1 it
// is still on its way.
constexpr float CONTROL_POINT_ARRIVAL = 0.1f;

using AgentGeometry::AgentPosition;
using AgentGeometry::FlatDistance;

Ref<FightingLine> LineOf(const Ref<FightingAgent>& agent) {
    const Ref<AgentsGroupBehaviourController> group = agent ? agent->ParentController() : nullptr;
    return group ? group->GetFightingLine() : nullptr;
}

// The control point the agent is walking to, when its walk goes to one.
Ref<ControlPointDestinationModifier> ControlPointWalkOf(const Ref<FightingAgent>& agent) {
    // Any other kind of command gives null, and the callers then test the capture point's radius
    // instead of the distance to a control point.
    const Ref<MobCommandGoTo> walk = As<MobCommandGoTo>(agent->CurrentCommand());
    return walk ? As<ControlPointDestinationModifier>(walk->DestinationModifier()) : nullptr;
}

}  // namespace

// The steps

Ref<MobCommand> EnemyDefaultAI::LineEngagementDecisionStep::TryCreateCommand(const EnemyDecisionContext& context) {
    const Ref<EnemyDefaultAI> owner = context.Owner();
    return owner ? owner->TryGetLineEngagementCommand(context) : nullptr;
}

Ref<MobCommand> EnemyDefaultAI::CapturePointDecisionStep::TryCreateCommand(const EnemyDecisionContext& context) {
    const Ref<EnemyDefaultAI> owner = context.Owner();
    return owner ? owner->TryGetCapturePointCommand(context) : nullptr;
}

Ref<MobCommand> EnemyDefaultAI::PrimaryTargetDecisionStep::TryCreateCommand(const EnemyDecisionContext& context) {
    const Ref<EnemyDefaultAI> owner = context.Owner();
    return owner ? owner->TryEngagePrimaryTarget(context) : nullptr;
}

// The order is the priority. The first step declines when an enemy is within aggro distance, and
// DoCapturingPointLogic does likewise, so such an enemy is left for the last step.
List<Ref<IEnemyDecisionStep>> EnemyDefaultAI::DefaultDecisionSteps() const {
    return {New<LineEngagementDecisionStep>(), New<CapturePointDecisionStep>(), New<PrimaryTargetDecisionStep>()};
}

// The decision

Ref<MobCommand> EnemyDefaultAI::GetCommand(const Ref<FightingAgent>& agent, const PotentialTargets& targets) {
    return RunDecisionSteps(BuildContext(agent, targets));
}

const List<Ref<IEnemyDecisionStep>>& EnemyDefaultAI::ActiveDecisionSteps() {
    // Nulls are removed from the stored list itself, so a list holding nothing but nulls counts as
    // empty and the defaults apply. One usable custom step replaces the whole default set.
    customDecisionSteps.RemoveAll([](const Ref<IEnemyDecisionStep>& step) { return !step; });
    if (!customDecisionSteps.IsEmpty()) return customDecisionSteps;
    if (!defaultDecisionSteps) defaultDecisionSteps = DefaultDecisionSteps();
    return *defaultDecisionSteps;
}

Ref<MobCommand> EnemyDefaultAI::RunDecisionSteps(const EnemyDecisionContext& context) {
    for (const Ref<IEnemyDecisionStep>& step : ActiveDecisionSteps().Snapshot()) {
        if (!step) continue;
        if (const Ref<MobCommand> command = step->TryCreateCommand(context)) return command;
    }
    return nullptr;
}

EnemyDecisionContext EnemyDefaultAI::BuildContext(const Ref<FightingAgent>& agent, const PotentialTargets& targets) {
    return EnemyDecisionContext(this, agent, WrapPotentialTargets(agent, targets), aggroDistance);
}

bool EnemyDefaultAI::IsTargetValid(const Ref<ICombatEntity>& target, const Ref<FightingAgent>& agent) const {
    if (!AgentAI::IsTargetValid(target, agent)) return false;
    // The types are tested as bit flags: type 4 against an ignore mask of 6 gives 4 and is
    // refused, against a mask of 3 it gives 0 and passes. A zero mask ignores nothing.
    return (static_cast<int>(target->GetEntityType()) & static_cast<int>(ignoreEntityTypes)) == 0;
}

// Ranks by sector first and distance second. With candidates in sector 2 at distance 3, sector 3
// at 9 and sector 3 at 7, the last wins: a higher sector beats any nearness, and distance only
// settles a tie within it. A missing line or database gives null.
Ref<ICombatEntity> EnemyDefaultAI::FindFrontmostTargetOnLine(
    const Ref<FightingAgent>& agent, const Ref<FightingLine>& line, bool requireDirectVisibility,
    const std::function<bool(const Ref<ICombatEntity>&)>& additionalFilter) {
    const Ref<FightingGameController> controller = GetFightingGameController();
    const Ref<FightingTargetsDatabase> database = controller ? controller->TargetsDatabase() : nullptr;
    if (!line || !database) return nullptr;
    const Vector3 position = AgentPosition(agent);
    const TeamType team = agent->GetWgo()->GetTeamType();

    Ref<ICombatEntity> best;
    int bestSector = 0;
    float bestDistance = Math::INFINITE;
    for (const Ref<TargetInfo>& info : database->AllTargets().Snapshot()) {
        const Ref<ICombatEntity> entity = info->Entity();
        if (info->LineId != line->lineIdx || info->Team() != TeamType::Player) continue;
        if (!IsTargetValid(entity, agent) || (additionalFilter && !additionalFilter(entity))) continue;
        if (requireDirectVisibility && !TryLineCastByRecast(position, entity->CombatEntityPosition())) continue;
        const float distance = entity->GetCombatEntityDistance(position, team);
        // The `!best` test lets the first candidate in whatever its sector, even one below the
        // starting 0. Full ties keep the earlier candidate.
        const bool better =
            !best || info->SectorId > bestSector || (info->SectorId == bestSector && distance < bestDistance);
        if (!better) continue;
        best = entity;
        bestSector = info->SectorId;
        bestDistance = distance;
    }
    return best;
}

bool EnemyDefaultAI::IsOnCapturePoint(Vector3 position, const Ref<FightingCapturePoint>& point) {
    return point && FlatDistance(position, point->GetTransform()->Position()) < point->radius;
}

bool EnemyDefaultAI::IsAgentInsideEpsilonCatchPoint(const Ref<FightingAgent>& agent,
                                                    const Ref<FightingCapturePoint>& point) {
    if (!point) return false;
    const float distance = FlatDistance(AgentPosition(agent), point->GetTransform()->Position());
    // True only in a band of width EPSILON just inside the edge, both ends excluded. A fighter at
    // the centre of a point wider than EPSILON is on the point but not in this band.
    return point->radius - EPSILON < distance && distance < point->radius;
}

// Spreads the first checks: with a retarget time of 0.5, fighters that get commands in the same
// frame check first at different moments between 0 and 0.5 rather than all at once.
float EnemyDefaultAI::RandomFirstCheckDelay() const { return Random::Range(0.0f, retargetDeltaTime); }

// Line engagement and capture points

Ref<MobCommand> EnemyDefaultAI::TryGetLineEngagementCommand(const EnemyDecisionContext& context) {
    if (context.ClosestAggroTarget()) return nullptr;
    const Ref<ICombatEntity> lineTarget =
        context.IsRangedAttacker() ? context.NearestTargetOnLineDirectVisible() : context.NearestTargetOnLine();
    if (!lineTarget || context.IsAgentOnNearestCapturePoint()) return nullptr;
    return DoGoAndAttackLogic(context.Agent(), lineTarget,
                              CreateLineTargetStopCondition(context, lineTarget, context.NearestCapturePoint()));
}

// Works in stages over successive decisions. Off the point, it returns a walk there; while that
// walk is short of its control point, it returns null; once on the point, it looks for a defender
// to fight. It gives nothing when the point already belongs to the fighter's team or an enemy is
// within aggro distance.
Ref<MobCommand> EnemyDefaultAI::DoCapturingPointLogic(const EnemyDecisionContext& context) {
    const Ref<FightingAgent> agent = context.Agent();
    const Ref<FightingCapturePoint> point = context.NearestCapturePoint();
    if (context.ClosestAggroTarget() || !point) return nullptr;
    const TeamType team = agent->GetWgo()->GetTeamType();
    if (point->ownedByTeamInGame == team) return nullptr;

    const Vector3 position = AgentPosition(agent);
    if (const Ref<ControlPointDestinationModifier> walk = ControlPointWalkOf(agent)) {
        if (FlatDistance(position, walk->GetCurrentTargetPosition()) >= CONTROL_POINT_ARRIVAL) return nullptr;
    } else if (!IsOnCapturePoint(position, point)) {
        const Weak<FightingAgent> walker = agent;
        const Weak<FightingCapturePoint> target = point;
        const AgentAI::PotentialTargets targets = context.PlayerTargets();
        const bool ranged = context.IsRangedAttacker();
        Callback<bool()> stop{this, [this, walker, target, targets, team, ranged] {
                                  const Ref<FightingCapturePoint> held = target;
                                  if (!held || held->ownedByTeamInGame == TeamType::WildZombie) return true;
                                  return GetClosestTarget(AgentPosition(walker), targets, team, aggroDistance,
                                                          ranged) != nullptr;
                              }};
        const Ref<MobCommandGoTo> walk = New<MobCommandGoTo>(New<ControlPointDestinationModifier>(point));
        walk->WithCustomStopCondition(stop, retargetDeltaTime, RandomFirstCheckDelay());
        return MobCommand::ToPosition(walk, point->GetTransform()->Position());
    }

    const Vector3 pointPosition = point->GetTransform()->Position();
    const Ref<ICombatEntity> defender =
        GetClosestTarget(pointPosition, context.PlayerTargets(), team, aggroDistance, false);
    // A fighter deeper inside than the outer band gets no attack from here, even with a defender
    // present.
    if (!defender || !IsAgentInsideEpsilonCatchPoint(agent, point)) return nullptr;

    const Weak<ICombatEntity> held = defender;
    const Weak<FightingCapturePoint> target = point;
    const AgentAI::PotentialTargets targets = context.PlayerTargets();
    Callback<bool()> stop{this, [this, held, target, targets, team] {
                              const Ref<ICombatEntity> current = held;
                              const Ref<FightingCapturePoint> onPoint = target;
                              if (!current || !onPoint) return true;
                              const Vector3 centre = onPoint->GetTransform()->Position();
                              // Gives the defender up once it steps off the point or another
                              // target is closer to the centre. Losing it beyond aggro distance
                              // also ends the attack, since null differs from it.
                              if (!IsOnCapturePoint(current->CombatEntityPosition(), onPoint)) return true;
                              return GetClosestTarget(centre, targets, team, aggroDistance, false) != current;
                          }};
    return DoGoAndAttackLogic(agent, defender, stop);
}

Ref<MobCommand> EnemyDefaultAI::TryEngagePrimaryTarget(const EnemyDecisionContext& context) {
    if (!context.HasPlayerTargets()) return nullptr;
    Ref<ICombatEntity> target = context.ClosestAggroTarget();
    if (!target) {
        // With nobody in aggro range, a fighter on its capture point gets no command here;
        // elsewhere it heads for the closest target at any distance.
        if (context.IsAgentOnNearestCapturePoint()) return nullptr;
        target = context.ClosestTarget();
    }
    if (!target) return nullptr;
    return DoGoAndAttackLogic(context.Agent(), target, CreatePrimaryTargetStopCondition(context, target));
}

// Going for a target

float EnemyDefaultAI::AttackRangeOf(const Ref<FightingAgent>& agent) const {
    const Ref<FighterDef> definition = agent->GetFighterDef();
    return definition ? definition->atkRange->EvaluateFloat() : attackDistance;
}

int EnemyDefaultAI::DamageOf(const Ref<FightingAgent>& agent) const { return MeleeDamageOf(agent, zombieMeleeDamage); }

// Returns a walk to a free dock point, a walk to the edge of striking distance, or a melee attack
// when the fighter is already there; a refused target gives null. Whichever command is made
// receives the caller's stop condition.
Ref<MobCommand> EnemyDefaultAI::DoGoAndAttackLogic(const Ref<FightingAgent>& agent, const Ref<ICombatEntity>& entity,
                                                   Callback<bool()> stopCondition) {
    if (!IsTargetValid(entity, agent)) return nullptr;
    const Ref<Wgo> targetObject = As<Wgo>(entity);
    ReleaseTakenDockPointIfDifferent(agent, targetObject);
    const float attackRange = AttackRangeOf(agent);
    const int damage = DamageOf(agent);
    const Vector3 position = AgentPosition(agent);
    const Weak<FightingAgent> walker = agent;

    Ref<DockPointData> dock;
    float distance = -1;
    // When a free dock point is found, distance is measured to that point, not to the target's
    // centre. Beyond DOCKING_DISTANCE the fighter walks to it; within it, the code goes on with
    // `dock` set, the later walk test fails and the attack follows.
    if (targetObject && TryGetDockPoint(agent, targetObject, dock, Availability::OnlyNotOccupied, Filter::All, false)) {
        distance = FlatDistance(position, dock->GetPosFrom(targetObject->Data()->Position()));
        if (distance - DOCKING_DISTANCE >= TINY_EPSILON) {
            return MobCommand::ToTarget(CreateDockGoTo(agent, dock, stopCondition), entity);
        }
    }

    float offset = attackRange;
    Ref<DockPointData> overflowDock;
    if (dock) {
        offset = DOCKING_DISTANCE;
    } else {
        distance = FlatDistance(position, entity->CombatEntityPosition());
        float ringOffset = 0;
        if (targetObject && TryGetOverflowDockRing(agent, targetObject, overflowDock, ringOffset)) offset = ringOffset;
    }
    // With no ring, an attack range of 1.5 and a target 4 away, 2.5 remains to be covered, so the
    // fighter walks and stops 1.5 short of it.
    if (distance - offset >= TINY_EPSILON) {
        const Ref<MobCommandGoTo> walk = New<MobCommandGoTo>(New<CombatEntityDestinationModifier>(dock));
        walk->WithCustomTargetDestinationOffset(offset);
        walk->WithCustomStopCondition(stopCondition, retargetDeltaTime, RandomFirstCheckDelay());
        walk->WithCustomActionOnDestReached({this, [walker] { TryAnchorAtTakenDockPoint(walker); }});
        return MobCommand::ToTarget(walk, entity);
    }

    // The walk above stops within TINY_EPSILON past its offset, and reach is never shorter than that offset: so a
    // fighter that no longer walks is always close enough to strike, and no band is left where it does neither.
    const float reach = Math::Max(attackRange, offset);
    if (distance - reach >= TINY_EPSILON) return nullptr;
    // A ring wider than the attack range stretches the strike: range 1.5 with ring offset 2.5
    // gives 2.5, so a fighter waiting on the ring can still hit. A docked one goes back to its
    // plain attack range.
    float range = reach;
    if (dock) {
        TryClaimDockPoint(agent, targetObject, dock);
        range = attackRange;
    }
    const Ref<ZombieMeleeAttackCommand> attack = New<ZombieMeleeAttackCommand>(range);
    // ShouldRetargetDockAssignment reads this point back from the running attack, so an undocked
    // fighter carries its ring's point here and can move up once a dock point is available.
    attack->WithCustomDockPoint(dock ? dock : overflowDock);
    attack->WithDamage(damage);
    attack->WithCustomStopCondition(stopCondition);
    return MobCommand::ToTarget(attack, entity);
}

Ref<MobCommandGoTo> EnemyDefaultAI::CreateDockGoTo(const Ref<FightingAgent>& agent, const Ref<DockPointData>& dock,
                                                   Callback<bool()> stopCondition) {
    const Weak<FightingAgent> walker = agent;
    const Weak<DockPointData> dockPoint = dock;
    const Ref<MobCommandGoTo> walk = New<MobCommandGoTo>(New<CombatEntityDestinationModifier>(dock));
    // The same DOCKING_DISTANCE that DoGoAndAttackLogic tests; a larger offset would leave the
    // fighter walking again on the next decision.
    walk->WithCustomTargetDestinationOffset(DOCKING_DISTANCE);
    walk->WithCustomStopCondition(std::move(stopCondition), retargetDeltaTime, RandomFirstCheckDelay());
    walk->WithCustomActionOnDestReached(
        {this, [walker, dockPoint] {
             const Ref<FightingAgent> arrived = walker;
             const Ref<DockPointData> point = dockPoint;
             if (!arrived) return;
             if (point)
                 arrived->SetFacingDirection(DirectionExtensions::ConvertToVector2XZ(point->GetDirection()), true);
             TryAnchorAtTakenDockPoint(arrived);
         }});
    return walk;
}

void EnemyDefaultAI::TryAnchorAtTakenDockPoint(const Ref<FightingAgent>& agent) {
    const Ref<Wgo> view = agent ? agent->GetWgo() : nullptr;
    const Ref<WgoData> record = view ? view->Data() : nullptr;
    // An empty id means no dock point is held, so a fighter that only reached the ring or its
    // attack range is not anchored by this call.
    if (!record || record->takenDockPointsParentSGuid.IsEmpty()) return;
    agent->IsAnchoredAtDockPoint = true;
}

// Stop conditions

Callback<bool()> EnemyDefaultAI::CreateLineTargetStopCondition(const EnemyDecisionContext& context,
                                                               const Ref<ICombatEntity>& lineTarget,
                                                               const Ref<FightingCapturePoint>& capturePoint) {
    const Weak<ICombatEntity> target = lineTarget;
    const Weak<FightingCapturePoint> point = capturePoint;
    // Tells a decision made without a capture point from one whose point has since gone. The weak
    // reference is null in both, but only the second ends the command.
    const bool hadPoint = capturePoint != nullptr;
    return {this, [this, context, target, point, hadPoint] {
                const Ref<FightingAgent> agent = context.Agent();
                const Ref<ICombatEntity> chosen = target;
                if (!agent || !IsTargetValid(chosen, agent)) return true;
                const Vector3 position = AgentPosition(agent);
                const TeamType team = agent->GetWgo()->GetTeamType();
                if (hadPoint) {
                    const Ref<FightingCapturePoint> held = point;
                    if (!held) return true;
                    const Vector3 centre = held->GetTransform()->Position();
                    if (FlatDistance(position, centre) < FlatDistance(position, chosen->CombatEntityPosition()))
                        return true;
                    // During a walk to a control point, arrival is judged by that control point,
                    // not by the radius, so crossing the edge does not end it early.
                    if (const Ref<ControlPointDestinationModifier> walk = ControlPointWalkOf(agent)) {
                        if (FlatDistance(position, walk->GetCurrentTargetPosition()) < CONTROL_POINT_ARRIVAL)
                            return true;
                    } else if (IsOnCapturePoint(position, held)) {
                        return true;
                    }
                }
                const bool ranged = context.IsRangedAttacker();
                const Ref<ICombatEntity> frontmost = FindFrontmostTargetOnLine(agent, LineOf(agent), ranged, {});
                // Finding nobody does not end the command, here or in the aggro check below; only
                // a different target does. So a ranged fighter whose view is blocked to everyone
                // keeps its target.
                if (frontmost && frontmost != chosen) return true;
                const Ref<ICombatEntity> near =
                    GetClosestTarget(position, context.PlayerTargets(), team, aggroDistance, ranged);
                if (near && near != chosen) return true;
                return ShouldRetargetDockAssignment(agent, chosen);
            }};
}

Callback<bool()> EnemyDefaultAI::CreatePrimaryTargetStopCondition(const EnemyDecisionContext& context,
                                                                  const Ref<ICombatEntity>& target) {
    const Weak<ICombatEntity> held = target;
    return {this, [this, context, held] {
                const Ref<FightingAgent> agent = context.Agent();
                const Ref<ICombatEntity> chosen = held;
                if (!agent || !IsTargetValid(chosen, agent)) return true;
                const Vector3 position = AgentPosition(agent);
                if (const Ref<ControlPointDestinationModifier> walk = ControlPointWalkOf(agent)) {
                    if (FlatDistance(position, walk->GetCurrentTargetPosition()) < CONTROL_POINT_ARRIVAL) return true;
                } else if (IsOnCapturePoint(position, context.NearestCapturePoint())) {
                    return true;
                }
                const TeamType team = agent->GetWgo()->GetTeamType();
                // Unlike the line condition, finding nobody within aggro distance ends the command
                // too. A target picked from farther away is therefore given up at a check that
                // still finds it that far, and the choice is left to a new decision.
                const Ref<ICombatEntity> best = GetClosestTarget(position, context.PlayerTargets(), team, aggroDistance,
                                                                 context.IsRangedAttacker());
                return best == chosen ? ShouldRetargetDockAssignment(agent, chosen) : true;
            }};
}

// Asks whether the fighter should choose its place at the target again, not whether to change
// targets. It keeps its place if it occupies a dock point of the target; otherwise the answer
// depends on its current command: attacking, walking to a dock point, or neither.
bool EnemyDefaultAI::ShouldRetargetDockAssignment(const Ref<FightingAgent>& agent,
                                                  const Ref<ICombatEntity>& chosenEntity) const {
    Ref<WgoData> record;
    if (const Ref<Wgo> view = As<Wgo>(chosenEntity)) record = view->Data();
    const Ref<MobCommandGoTo> walk = As<MobCommandGoTo>(agent->CurrentCommand());
    const Ref<CombatEntityDestinationModifier> modifier =
        walk ? As<CombatEntityDestinationModifier>(walk->DestinationModifier()) : nullptr;
    if (!record && modifier) record = modifier->TargeObj();
    if (!record) return false;

    const Ref<WgoPartData> mainPart = record->MainWgoPartData();
    const SGuid own = agent->GetWgo()->CombatEntityUID();
    if (!mainPart) return false;
    for (const Ref<DockPointData>& point : mainPart->DockPointDataList()) {
        if (point->IsOccupiedBy(own)) return false;
    }
    if (const Ref<ZombieMeleeAttackCommand> attack = As<ZombieMeleeAttackCommand>(agent->CurrentCommand())) {
        if (const Ref<DockPointData> dock = attack->CustomDockPoint()) {
            // A free point gives no cause to move. When it is occupied, moving pays only if some
            // dock point can be had, otherwise the fighter would stop its attack for nothing.
            if (!dock->IsOccupied()) return false;
            return HasAnyAvailableDockPointOnRecast(record, Filter::All);
        }
    }
    if (modifier && modifier->TargetDockPoint()) {
        const Ref<DockPointData> dock = modifier->TargetDockPoint();
        // Walking to a dock point is broken off only when someone else has taken it; a point held
        // by this fighter or still free keeps the walk going.
        return dock->IsOccupied() && !dock->IsOccupiedBy(own);
    }
    // Reached by fighters without a dock point of their own, such as those walking to the ring:
    // they choose again as soon as a dock point opens.
    return HasAnyAvailableDockPointOnRecast(record, Filter::All);
}

}  // namespace hollowmere
