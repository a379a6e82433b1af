/*
 * Decides what an ally does next and builds the command for it. GetCommand gathers the situation
 * into an AllyDecisionContext and offers it to the decision steps in order; the first command made
 * wins. The combat step picks an enemy, then tries returning to the flag, kiting, chasing and
 * attacking. Chases and attacks carry a stop condition that holds a copy of the context and keeps
 * checking the flag or the capture point. Allies deciding in the same frame can share one list of
 * enemies.
 */
#include "game/fights/agents/ai/AllyDefaultAI.h"

#include "engine/reflect/Reflect.h"
#include "game/definitions/FighterDef.h"
#include "game/definitions/MireConstsFighting.h"
#include "game/expressions/MireExpression.h"
#include "game/fights/agents/AgentsGroupBehaviourController.h"
#include "game/fights/agents/AttackComponent.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/commands/GoToDestinationModifier.h"
#include "game/fights/agents/commands/MobCommandGoTo.h"
#include "game/fights/agents/commands/ZombieAttackCommands.h"
#include "game/fights/flow/AgentsGroupFlagController.h"
#include "game/fights/flow/FightingCapturePoint.h"
#include "game/fights/flow/FightingLine.h"
#include "game/world/objects/Wgo.h"

// The allies' decision loop and their fighting.

namespace hollowmere {

REFLECT(IAllyDecisionStep, Object) {}
REFLECT(AllyDefaultAI::CombatDecisionStep, IAllyDecisionStep) {}
REFLECT(AllyDefaultAI::CapturePointDecisionStep, IAllyDecisionStep) {}
REFLECT(AllyDefaultAI::FlagDockingDecisionStep, IAllyDecisionStep) {}
REFLECT(AllyDefaultAI::FlagFollowDecisionStep, IAllyDecisionStep) {}

REFLECT(AllyDefaultAI, AgentAI) {
    FIELD(attackDistance);
    FIELD(followDistance);
    FIELD(retargetDeltaTime);
    FIELD(pikemenHoldFrontline);
    FIELD(archerKiteDistance);
    FIELD(archerMaxRepositions);
    FIELD(archerRepositionCooldown);
    FIELD(customDecisionSteps);
}

namespace {

// How near to its spot on the flag's edge a pikeman counts as having arrived; without this margin
// it would be sent walking again for every tiny offset.
constexpr float FRONTLINE_ARRIVAL = 0.4f;

using AgentGeometry::AgentPosition;

}  // namespace

// The context

AllyDecisionContext::AllyDecisionContext(const Ref<AllyDefaultAI>& owner, const Ref<FightingAgent>& agent,
                                         const AgentAI::PotentialTargets& candidates,
                                         AgentAI::PotentialTargets potentialTargets,
                                         const Ref<AgentsGroupFlagController>& flagController, float followDistance,
                                         float attackDistance, float aggroDistance, float deAggroDistance)
    : owner(owner),
      agent(agent),
      flagController(flagController),
      potentialTargets(std::move(potentialTargets)),
      attackRange(attackDistance),
      followDistance(followDistance),
      aggroDistance(aggroDistance),
      deAggroDistance(deAggroDistance) {
    const Ref<AttackComponent> attack = agent->GetAttackComponent();
    isRangedAttacker = attack && attack->IsRangedWeapon();
    const Ref<FighterDef> definition = agent->GetFighterDef();
    // The fighter definition's range replaces the AI's attackDistance only when a weapon is
    // equipped. The expression is evaluated as a whole number, with the agent as its subject.
    if (attack && attack->HasEquippedWeapon() && definition) {
        MireExpressionContext about;
        about.combatEntity = agent->GetWgo();
        about.wgoData = agent->GetWgo()->Data();
        attackRange = static_cast<float>(definition->atkRange->EvaluateInt(about));
    }
    // The member is tested through `this` because the parameter of the same name has already been
    // moved from and would say nothing reliable.
    if (candidates && this->potentialTargets) enemyTargets = owner->ShareEnemyTargets(candidates(), agent);
}

const List<Weak<ICombatEntity>>& AllyDecisionContext::EnemyTargets() const {
    // The method returns a reference, so the empty answer must outlive the call.
    static const List<Weak<ICombatEntity>> none;
    return enemyTargets ? enemyTargets->Enemies() : none;
}

void AllyDecisionContext::CollectEnemiesPossiblyWithin(Vector3 from, float maxDistance,
                                                       List<Weak<ICombatEntity>>& near) const {
    if (enemyTargets) {
        enemyTargets->CollectPossiblyWithin(from, maxDistance, near);
    } else {
        near.Clear();
    }
}

bool AllyDecisionContext::HasValidFlag() const {
    const Ref<AgentsGroupFlagController> flag = flagController;
    return flag && flag->FlagWgo();
}

// The steps

Ref<MobCommand> AllyDefaultAI::CombatDecisionStep::TryCreateCommand(const AllyDecisionContext& context) {
    // The step holds no state of its own and hands the work to the owner, which the context
    // references weakly and which may be gone.
    const Ref<AllyDefaultAI> owner = context.Owner();
    return owner ? owner->TryGetCombatCommand(context) : nullptr;
}

Ref<MobCommand> AllyDefaultAI::CapturePointDecisionStep::TryCreateCommand(const AllyDecisionContext& context) {
    const Ref<AllyDefaultAI> owner = context.Owner();
    return owner ? owner->TryGetCapturePointCommand(context) : nullptr;
}

Ref<MobCommand> AllyDefaultAI::FlagDockingDecisionStep::TryCreateCommand(const AllyDecisionContext& context) {
    const Ref<AllyDefaultAI> owner = context.Owner();
    return owner ? owner->TryGetFlagDockingCommand(context) : nullptr;
}

Ref<MobCommand> AllyDefaultAI::FlagFollowDecisionStep::TryCreateCommand(const AllyDecisionContext& context) {
    const Ref<AllyDefaultAI> owner = context.Owner();
    return owner ? owner->TryGetFlagFollowCommand(context) : nullptr;
}

// The decision

Ref<MobCommand> AllyDefaultAI::GetCommand(const Ref<FightingAgent>& agent, const PotentialTargets& targets) {
    const Ref<AgentsGroupFlagController> flag = agent->FlagController;
    if (!flag) {
        Log::Error("FlagController is not set, but should");
        return nullptr;
    }
    const AllyDecisionContext context(this, agent, targets, WrapPotentialTargets(agent, targets), flag, followDistance,
                                      attackDistance, aggroDistance, deAggroDistance);
    // The order of the steps is their priority: a later one is asked only when those before it
    // returned null. The loop runs over a snapshot, so a change to the step list during a decision
    // does not disturb it.
    for (const Ref<IAllyDecisionStep>& step : GetActiveDecisionSteps().Snapshot()) {
        if (!step) continue;
        if (const Ref<MobCommand> command = step->TryCreateCommand(context)) return command;
    }
    return nullptr;
}

// Returns the enemies already sorted out in this frame when the team and the candidates match,
// else builds a new list and remembers it in place of the last. Two allies asking in turn with the
// same candidates cost one pass; one with other candidates in between makes the next ask rebuild.
Ref<AllyEnemyTargets> AllyDefaultAI::ShareEnemyTargets(const List<Ref<ICombatEntity>>& candidates,
                                                       const Ref<FightingAgent>& agent) {
    // Within a frame only, since a target's team follows its id, which may change between frames. The validity of a
    // target does not depend on who asks.
    const int frame = Time::FrameCount();
    const TeamType team = agent->GetWgo()->GetTeamType();
    if (sharedEnemyTargets.frame == frame && sharedEnemyTargets.Matches(candidates, team))
        return sharedEnemyTargets.enemies;
    List<Weak<ICombatEntity>> found;
    std::vector<std::uint64_t> identities;
    identities.reserve(candidates.Count());
    for (int index = 0; index < candidates.Count(); index++) {
        const Ref<ICombatEntity>& target = candidates[index];
        // Recorded for every candidate, including those that are no enemies, since Matches
        // compares the full input and not the result.
        identities.push_back(target.Identity());
        if (IsTargetValid(target, agent) && target->GetTeamType() != team) found.Add(target);
    }
    const Ref<AllyEnemyTargets> enemies = New<AllyEnemyTargets>(std::move(found));
    sharedEnemyTargets = {frame, team, std::move(identities), enemies};
    return enemies;
}

// Compares position by position, so the same candidates in another order do not match. That costs
// a rebuild but never yields a wrong list.
bool AllyDefaultAI::SharedEnemyTargets::Matches(const List<Ref<ICombatEntity>>& others, TeamType otherTeam) const {
    if (otherTeam != team || static_cast<std::size_t>(others.Count()) != candidates.size()) return false;
    for (int index = 0; index < others.Count(); index++) {
        // A candidate destroyed since is still in the shared list, where every reader passes over it as the list
        // of the moment would have left it out.
        if (others[index].Identity() != candidates[index]) return false;
    }
    return true;
}

const List<Ref<IAllyDecisionStep>>& AllyDefaultAI::GetActiveDecisionSteps() {
    // Empty entries go first, so a list made up of nothing but those falls back to the defaults. A
    // single real custom step replaces all the defaults rather than adding to them.
    customDecisionSteps.RemoveAll([](const Ref<IAllyDecisionStep>& step) { return !step; });
    if (!customDecisionSteps.IsEmpty()) return customDecisionSteps;
    if (!defaultDecisionSteps) {
        // Built once and kept. Fighting comes before capturing, and following the flag is what
        // remains when nothing else applies.
        defaultDecisionSteps =
            List<Ref<IAllyDecisionStep>>{New<CombatDecisionStep>(), New<CapturePointDecisionStep>(),
                                         New<FlagDockingDecisionStep>(), New<FlagFollowDecisionStep>()};
    }
    return *defaultDecisionSteps;
}

// Combat

Ref<FightingCapturePoint> AllyDefaultAI::GetNearestAllyCapturePoint(const Ref<FightingAgent>& agent) {
    const Ref<AgentsGroupFlagController> flag = agent->FlagController;
    // The point assigned to the flag wins; the fighting line is searched only without one.
    if (flag && flag->CapturePoint) return flag->CapturePoint;
    const Ref<AgentsGroupBehaviourController> group = agent->ParentController();
    const Ref<FightingLine> line = group ? group->GetFightingLine() : nullptr;
    const Ref<FightingSector> sector =
        line ? line->FindNearestEnemySectorBy(MireConsts::Fighting::TeamType::Player) : nullptr;
    return sector ? Ref<FightingCapturePoint>(sector->point) : nullptr;
}

// Considers active combatants standing on the point. The strict comparison keeps the first of two
// at equal distance, and null means no point or nobody suitable on it.
Ref<ICombatEntity> AllyDefaultAI::GetClosestEnemyOnCapturePoint(const Ref<FightingCapturePoint>& capturePoint,
                                                                const Ref<FightingAgent>& agent) {
    if (!capturePoint) return nullptr;
    Ref<ICombatEntity> closest;
    float closestDistance = Math::INFINITE;
    for (const Weak<ICombatEntity>& standing : capturePoint->enemies) {
        const Ref<ICombatEntity> enemy = standing;
        if (!enemy || !enemy->IsActiveCombatant()) continue;
        const float distance = DistToEnemy(agent, enemy);
        if (distance < closestDistance) {
            closest = enemy;
            closestDistance = distance;
        }
    }
    return closest;
}

Ref<MobCommand> AllyDefaultAI::TryGetCombatCommand(const AllyDecisionContext& context) {
    const Ref<FightingAgent> agent = context.Agent();
    // An ally being pushed by the player takes no combat command, so that it gives way instead of
    // fighting.
    if (agent->IsUnderMainHeroPush()) return nullptr;

    Ref<ICombatEntity> enemy;
    bool defend = false;
    if (const Ref<FightingCapturePoint> point = GetNearestAllyCapturePoint(agent)) {
        const Ref<ICombatEntity> onPoint = GetClosestEnemyOnCapturePoint(point, agent);
        // An enemy on the capture point goes before nearer ones elsewhere: with an aggro distance
        // of 8, one on the point at 7 is chosen over another at 2. Beyond the aggro distance the
        // point is ignored and the general search follows.
        if (onPoint && DistToEnemy(agent, onPoint) <= context.AggroDistance()) {
            enemy = onPoint;
            defend = true;
        }
    }
    if (!enemy) {
        if (!context.HasEnemyTargets()) return nullptr;
        // One list for every choice, since the choices of a frame follow one another.
        static List<Weak<ICombatEntity>> near;
        // This is a rough preselection that may include enemies slightly too far off; the choice
        // below is given the aggro distance as well.
        context.CollectEnemiesPossiblyWithin(AgentPosition(agent), context.AggroDistance(), near);
        enemy = GetClosestTargetAmong(AgentPosition(agent), near, agent->GetWgo()->GetTeamType(),
                                      context.AggroDistance(), context.IsRangedAttacker());
        near.Clear();
        if (!enemy) return nullptr;
    }

    const Ref<AgentsGroupFlagController> flag = context.FlagController();
    if (flag && flag->IsSetAtPoint()) {
        // Under a flag set at a point an ally fights only from its dock point. Until it is
        // anchored, null lets the later steps bring it there; once anchored it attacks but never
        // chases.
        if (!agent->IsAnchoredAtDockPoint) return nullptr;
        return TryAttackEnemy(context, enemy, defend);
    }
    // The order matters: returning to the flag comes before kiting, and both before chasing. A
    // defender of the point skips these two, as they could draw it away from the enemy it has to
    // drive off.
    if (!defend) {
        if (const Ref<MobCommand> back = TryKeepAgentCloseToFlag(context, enemy)) return back;
        if (const Ref<MobCommand> away = TryKiteAwayFromEnemy(context, enemy, false)) return away;
    }
    if (const Ref<MobCommand> chase = TryChaseEnemy(context, enemy, defend)) return chase;
    return TryAttackEnemy(context, enemy, defend);
}

// Null means that the agent may stay where it is, and the caller goes on to the fight.
Ref<MobCommand> AllyDefaultAI::TryKeepAgentCloseToFlag(const AllyDecisionContext& context,
                                                       const Ref<ICombatEntity>& enemy) {
    const Ref<FightingAgent> agent = context.Agent();
    if (agent->IsUnderMainHeroPush() || !context.HasValidFlag()) return nullptr;
    const Ref<Wgo> flag = context.FlagController()->FlagWgo();

    if (enemy && IsPikeman(agent) && pikemenHoldFrontline) {
        // A pikeman who can already reach the enemy is not pulled back to the line. Otherwise he
        // walks to the flag's edge on the enemy's side.
        if (CanPikeStrike(agent, enemy) || DistToEnemy(agent, enemy) <= context.AttackRange()) return nullptr;
        const Vector3 spot = GetFlagEdgePositionTowards(context, enemy->CombatEntityPosition());
        if (DistToPos(agent, spot) <= FRONTLINE_ARRIVAL) return nullptr;
        return MobCommand::ToPosition(New<MobCommandGoTo>(New<CombatEntityDestinationModifier>()), spot);
    }
    if (IsAgentInsideRangeFlag(agent)) return nullptr;
    const Ref<MobCommandGoTo> walk = New<MobCommandGoTo>(New<CombatEntityDestinationModifier>());
    // The offset lets the walk end followDistance away from the flag instead of on top of it.
    walk->WithCustomTargetDestinationOffset(followDistance);
    return MobCommand::ToTarget(walk, flag);
}

Ref<MobCommand> AllyDefaultAI::TryChaseEnemy(const AllyDecisionContext& context, const Ref<ICombatEntity>& enemy,
                                             bool defendCapturePoint) {
    const Ref<FightingAgent> agent = context.Agent();
    // Pikes have their own test of reach. When the enemy is in reach, null passes the decision on
    // to TryAttackEnemy.
    const bool inReach = IsPikeman(agent) ? CanPikeStrike(agent, enemy) : IsEnemyWithinAttackRange(context, enemy);
    if (inReach) return nullptr;
    if (!defendCapturePoint) {
        // Unless it defends the point, an ally outside the flag's range starts no chase, and one
        // at the rim does not follow an enemy that stands further out, since either would lead it
        // away from the flag.
        if (!IsAgentInsideRangeFlag(agent)) return nullptr;
        if (IsAgentInsideEpsilonZoneFlag(agent) && IsEnemyOutwardBeyondFlagRim(context, enemy)) return nullptr;
    }
    Ref<GoToDestinationModifier> modifier = agent->GetGoToDestinationModifier();
    if (!modifier) modifier = New<CombatEntityDestinationModifier>();
    const float customOffset = modifier->CustomDestinationOffset();
    const Ref<MobCommandGoTo> walk = New<MobCommandGoTo>(modifier);
    // A positive offset from the modifier takes precedence; otherwise the walk aims to end at
    // attack range, from where the next decision can strike.
    walk->WithCustomTargetDestinationOffset(customOffset > 0 ? customOffset : context.AttackRange());
    // The context is captured by value because the one in GetCommand is gone long before the walk
    // ends.
    walk->WithCustomStopCondition(
        {this, [this, context, defendCapturePoint] { return ShouldStopFlagBoundCombat(context, defendCapturePoint); }},
        0, 0);
    return MobCommand::ToTarget(walk, enemy);
}

Ref<MobCommand> AllyDefaultAI::TryAttackEnemy(const AllyDecisionContext& context, const Ref<ICombatEntity>& enemy,
                                              bool defendCapturePoint) {
    const Ref<FightingAgent> agent = context.Agent();
    if (!IsEnemyWithinAttackRange(context, enemy)) return nullptr;
    Ref<ZombieAttackCommand> attack;
    switch (agent->AttackCommandType()) {
        case MobCommand::CommandType::ZombiePikeAttack:
            // Being within attack range is not enough for a pike, which must also pass its own
            // strike test.
            if (!CanPikeStrike(agent, enemy)) return nullptr;
            attack = New<ZombiePikeAttackCommand>();
            break;
        case MobCommand::CommandType::ZombieBowAttack: attack = New<ZombieBowAttackCommand>(); break;
        case MobCommand::CommandType::ZombieMeleeAttack:
            attack = New<ZombieMeleeAttackCommand>(context.AttackRange())
                         ->WithDamage(MeleeDamageOf(agent, ZombieMeleeAttackCommand::DEFAULT_DAMAGE));
            break;
        // Other command types have no attack here, so the combat step yields nothing and the later
        // steps get their turn.
        default: return nullptr;
    }
    attack->WithCustomStopCondition(
        {this, [this, context, defendCapturePoint] { return ShouldStopFlagBoundCombat(context, defendCapturePoint); }});
    return MobCommand::ToTarget(attack, enemy);
}

// True ends the running walk or attack. It is asked again while the command runs, so it reads
// flag, agent and enemies afresh and takes any that have vanished as a reason to stop.
bool AllyDefaultAI::ShouldStopFlagBoundCombat(const AllyDecisionContext& context, bool defendCapturePoint) const {
    if (!context.HasValidFlag()) return true;
    const Ref<FightingAgent> agent = context.Agent();
    if (!agent) return true;
    if (defendCapturePoint) {
        const Ref<FightingCapturePoint> point = GetNearestAllyCapturePoint(agent);
        const Ref<ICombatEntity> enemy = point ? GetClosestEnemyOnCapturePoint(point, agent) : nullptr;
        // Looks at whoever is now closest on the point, not at the command's own target. Starting
        // uses the aggro distance and stopping the de-aggro distance: with 8 and 10, an enemy
        // taken on at 7 is still fought at 9 and dropped at 11.
        return !enemy || DistToEnemy(agent, enemy) > context.DeAggroDistance();
    }
    // Distance to the flag does not end a fight while the flag is set at a point.
    if (context.FlagController()->IsSetAtPoint()) return false;
    float distance = 0;
    // An unknown distance stops the fight as well. With a followDistance of 5 an ally at 4.9
    // fights on, and at exactly 5 it breaks off.
    return !TryDistToFlag(agent, distance) || distance >= followDistance;
}

}  // namespace hollowmere
