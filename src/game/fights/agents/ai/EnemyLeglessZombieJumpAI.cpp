/*
 * Puts a leap ahead of the usual enemy decision: GetCommand first looks for the nearest target
 * with a free landing spot behind it and falls back to the default decision when there is none. A
 * walk from that fallback gets a stop condition running the same search, so it ends once a leap is
 * possible and the next GetCommand can issue it. Cooldowns, leap counts and landing reservations
 * sit in maps keyed by world object id and shared by the asset's agents. Expired reservations must
 * be cleared before a search, which does not look at their age itself.
 */
#include "game/fights/agents/ai/EnemyLeglessZombieJumpAI.h"

#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"
#include "game/definitions/FighterDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/MireConstsFighting.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/agents/AgentsGroupBehaviourController.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/FightingAgentSettings.h"
#include "game/fights/agents/HPComponent.h"
#include "game/fights/agents/commands/LeglessZombieJumpCommand.h"
#include "game/fights/agents/commands/MobCommandGoTo.h"
#include "game/fights/flow/FightingCapturePoint.h"
#include "game/fights/flow/FightingLevel.h"
#include "game/fights/flow/FightingLine.h"
#include "game/navigation/physics/SpecialPhysicsCastUtils.h"
#include "game/player/PlayerPhysicalBody.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

// Registers the tuning values; the per-agent maps are run-time state and stay out.
REFLECT(EnemyLeglessZombieJumpAI, EnemyWithDoorAI) {
    FIELD(maxJumpCount);
    FIELD(minJumpDistance);
    FIELD(lookingForJumpSearchRadius);
    FIELD(jumpCooldown);
    FIELD(jumpDuration);
    FIELD(jumpArcHeight);
    FIELD(landingOffsetFromTarget);
    FIELD(landingLookDistance);
    FIELD(landingCapsuleRadius);
    FIELD(landingCapsuleHeight);
    FIELD(reservedLandingRadius);
    FIELD(reservedLandingLifetime);
    FIELD(jumpHeightCurves);
}

namespace {

constexpr float MIN_RESERVATION_LIFETIME = 0.1f;
// Tolerance on landingLookDistance when a found spot is checked against the search centre: with
// the default 1.5, a spot up to 1.6 away passes.
constexpr float LANDING_SEARCH_SLACK = 0.1f;
constexpr float MIN_LANDING_DISTANCE_FROM_AGENT = 0.2f;
// Half of the 1.8 high box that must be free of blockers above a landing spot.
constexpr float LANDING_BOX_HALF_HEIGHT = 0.9f;
constexpr int LANDING_RADIAL_STEPS = 4;
constexpr float LANDING_ANGLE_STEP = 45;

using AgentGeometry::AgentPosition;
using AgentGeometry::FlatDistance;
using AgentGeometry::FlatDistanceSqr;

// A missing agent, view or record gives a default SGuid instead of a null dereference, so the maps
// can be queried without checks of their own.
SGuid IdOf(const Ref<FightingAgent>& agent) {
    const Ref<Wgo> view = agent ? agent->GetWgo() : nullptr;
    return view && view->Data() ? view->Data()->UniqueId() : SGuid();
}

// Takes the point of the nearest enemy sector on the line of the agent's group, as seen by the
// wild zombies. Without a group, line, sector or point it falls back to the level's base capture
// point, and gives null when there is no level either. The agent itself must not be null.
Ref<FightingCapturePoint> PointBeingTaken(const Ref<FightingAgent>& agent) {
    const Ref<AgentsGroupBehaviourController> group = agent->ParentController();
    const Ref<FightingLine> line = group ? group->GetFightingLine() : nullptr;
    const Ref<FightingSector> sector =
        line ? line->FindNearestEnemySectorBy(MireConsts::Fighting::TeamType::WildZombie) : nullptr;
    if (sector && sector->point) return sector->point;
    const Ref<FightingGameController> controller = AgentAI::GetFightingGameController();
    const Ref<FightingLevel> level = controller ? controller->CurrentLevel() : nullptr;
    return level ? Ref<FightingCapturePoint>(level->baseCapturePoint) : nullptr;
}

}  // namespace

Ref<MobCommand> EnemyLeglessZombieJumpAI::GetCommand(const Ref<FightingAgent>& agent, const PotentialTargets& targets) {
    Ref<MobCommand> jump;
    if (TryCreateJumpCommand(agent, targets, jump)) return jump;
    // Calls EnemyDefaultAI directly, so a GetCommand override in EnemyWithDoorAI would be passed
    // over.
    const Ref<MobCommand> command = EnemyDefaultAI::GetCommand(agent, targets);
    if (const Ref<MobCommandGoTo> walk = As<MobCommandGoTo>(command)) {
        // Held weakly so that the walk's condition does not keep its own agent alive; once the
        // agent is gone, the check gets null and answers false.
        const Weak<FightingAgent> walker = agent;
        walk->WithCustomStopCondition(
            {this, [this, walker, targets] { return ShouldInterruptGoToForJump(walker, targets); }}, retargetDeltaTime,
            RandomFirstCheckDelay());
    }
    return command;
}

// Within the radius of the point being taken, the context sees just the targets on that point;
// elsewhere, or without a point, the parent's context is used unchanged. Exactly on the rim counts
// as outside, for agent and targets alike.
EnemyDecisionContext EnemyLeglessZombieJumpAI::BuildContext(const Ref<FightingAgent>& agent,
                                                            const PotentialTargets& targets) {
    const Ref<FightingCapturePoint> point = PointBeingTaken(agent);
    if (!point || FlatDistance(AgentPosition(agent), point->GetTransform()->Position()) >= point->radius)
        return EnemyWithDoorAI::BuildContext(agent, targets);

    const Weak<FightingCapturePoint> held = point;
    PotentialTargets onPoint;
    if (targets) {
        // Filters on each call rather than once, so the context follows targets as they enter or
        // leave the point. The point is held weakly, and once it is gone the list is empty.
        onPoint = [held, targets] {
            List<Ref<ICombatEntity>> near;
            const Ref<FightingCapturePoint> current = held;
            if (!current) return near;
            const Vector3 centre = current->GetTransform()->Position();
            for (const Ref<ICombatEntity>& target : targets()) {
                if (target && FlatDistance(target->CombatEntityPosition(), centre) < current->radius) near.Add(target);
            }
            return near;
        };
    }
    return EnemyDecisionContext(this, agent, WrapPotentialTargets(agent, onPoint), aggroDistance);
}

// The leap

bool EnemyLeglessZombieJumpAI::TryCreateJumpCommand(const Ref<FightingAgent>& agent, const PotentialTargets& targets,
                                                    Ref<MobCommand>& command) {
    // Cleared first, so that each early return leaves the caller without a stale command.
    command = nullptr;
    if (!agent || !targets) return false;
    // With the default maxJumpCount of 1, an agent's count goes from 0 to 1 on its first leap and
    // the test 1 >= 1 refuses the next one.
    if (JumpCountOf(agent) >= maxJumpCount || IsJumpOnCooldown(agent)) return false;
    CleanupExpiredLandingReservations();

    Ref<ICombatEntity> target;
    Vector3 landing;
    if (!TryGetNearestLandableJumpTarget(agent, targets, target, landing)) {
        // A failed search costs the cooldown too. Otherwise an agent without a landing spot would
        // repeat the physics queries at every decision.
        StartJumpCooldown(agent);
        return false;
    }
    // Booked at the moment of the decision, before the leap runs, so that agents deciding after
    // this one already avoid the spot.
    ReserveLandingPosition(agent, landing);
    StartJumpCooldown(agent);
    jumpCountByAgent.Set(IdOf(agent), JumpCountOf(agent) + 1);

    const Ref<LeglessZombieJumpCommand> jump =
        New<LeglessZombieJumpCommand>(landing, jumpDuration, jumpArcHeight, GetRandomHeightCurve());
    command = MobCommand::ToPosition(MobCommand::ToTarget(jump, target), landing);
    return true;
}

bool EnemyLeglessZombieJumpAI::ShouldInterruptGoToForJump(const Ref<FightingAgent>& agent,
                                                          const PotentialTargets& targets) {
    // Must not start the cooldown or book the spot: the GetCommand that follows the interrupted
    // walk repeats the search, and a cooldown begun here would make it refuse the very leap the
    // walk was stopped for.
    if (!agent || !targets || IsJumpOnCooldown(agent) || JumpCountOf(agent) >= maxJumpCount) return false;
    CleanupExpiredLandingReservations();
    Ref<ICombatEntity> target;
    Vector3 landing;
    return TryGetNearestLandableJumpTarget(agent, targets, target, landing);
}

bool EnemyLeglessZombieJumpAI::TryGetNearestLandableJumpTarget(const Ref<FightingAgent>& agent,
                                                               const PotentialTargets& targets,
                                                               Ref<ICombatEntity>& nearestTarget,
                                                               Vector3& landingPosition) {
    // Keeps the nearest target that also has a landing spot. With targets at 2.0 and 1.5 and a
    // search radius of 2.5, the one at 1.5 wins, but if no spot is found behind it the one at 2.0
    // stays. The landing search comes last because it is the costly test. On failure
    // landingPosition is left untouched.
    nearestTarget = nullptr;
    const Vector3 position = AgentPosition(agent);
    const TeamType team = agent->GetWgo()->GetTeamType();
    float bestDistance = Math::INFINITE;
    for (const Ref<ICombatEntity>& target : targets()) {
        if (!target) continue;
        const Ref<HPComponent> hp = target->CombatEntityHpComponent();
        // A target without a health component passes as alive here.
        if ((hp && hp->Hp() <= 0) || !IsTargetValid(target, agent) || !HasNonZeroMovementSpeed(target)) continue;
        const float distance = target->GetCombatEntityDistance(position, team);
        if (minJumpDistance >= 0 && distance < minJumpDistance) continue;
        if (distance > lookingForJumpSearchRadius || distance >= bestDistance) continue;
        Vector3 landing;
        if (!TryFindLandingPosition(agent, target, landing)) continue;
        nearestTarget = target;
        landingPosition = landing;
        bestDistance = distance;
    }
    return nearestTarget != nullptr;
}

// Looks at what the target is able to do, not at whether it moves right now. A world object needs
// a fighter definition with a speed above 0, so one without a definition is refused; the player's
// body passes without a speed test.
bool EnemyLeglessZombieJumpAI::HasNonZeroMovementSpeed(const Ref<ICombatEntity>& target) {
    if (const Ref<Wgo> view = As<Wgo>(target)) {
        const Ref<WgoData> record = view->Data();
        const Ref<FighterDef> definition = record ? GameBalance::Me()->GetDataOrNull<FighterDef>(record->id) : nullptr;
        return definition && definition->mvtSpeed > 0;
    }
    return Is<PlayerPhysicalBody>(target);
}

bool EnemyLeglessZombieJumpAI::TryFindLandingPosition(const Ref<FightingAgent>& agent, const Ref<ICombatEntity>& target,
                                                      Vector3& landingPosition) {
    const Vector3 from = AgentPosition(agent);
    const Vector3 to = target->CombatEntityPosition();
    // Horizontal direction from agent to target, with world z stored in y. The centre lies beyond
    // the target: agent at x 0, target at x 2 and an offset of 1 give a centre at x 3.
    Vector2 preferred = Vector2(to.x - from.x, to.z - from.z).Normalized();
    // With agent and target on the same vertical line there is no direction between them, so the
    // agent's own movement direction is used.
    if (preferred.SqrMagnitude() == 0) preferred = agent->GetWgo()->Data()->MovableDirection();
    const Vector3 centre = to + Vector3::FromXZ(preferred) * landingOffsetFromTarget;

    Vector3 found;
    if (!SpecialPhysicsCastUtils::GetLandPositionByCapsule(centre, preferred, landingLookDistance, landingCapsuleRadius,
                                                           landingCapsuleHeight, found, LANDING_ANGLE_STEP,
                                                           LANDING_RADIAL_STEPS))
        return false;
    // The capsule search knows nothing of reservations or of the agent's path radius, so its
    // result is checked again.
    if (!IsValidLandingPosition(agent, centre, found)) return false;
    landingPosition = found;
    return true;
}

bool EnemyLeglessZombieJumpAI::IsValidLandingPosition(const Ref<FightingAgent>& agent, Vector3 searchCenter,
                                                      Vector3 candidate) const {
    if (FlatDistance(candidate, searchCenter) > landingLookDistance + LANDING_SEARCH_SLACK) return false;
    // Refuses a leap that would end practically where it began.
    if (FlatDistance(candidate, AgentPosition(agent)) < MIN_LANDING_DISTANCE_FROM_AGENT) return false;
    if (IsLandingReservedByAnotherAgent(agent, candidate)) return false;
    const Ref<FightingAgentSettings> settings = agent->Settings();
    // An agent without settings is measured with the default path radius.
    const float radius = settings ? settings->aiPathRadius : FightingAgentSettings().aiPathRadius;
    const Vector3 halfExtents{radius, LANDING_BOX_HALF_HEIGHT, radius};
    const QueryFilter blockers(LANDING_BLOCKERS_MASK, Triggers::Ignore, 1);
    // Raised by its half height, the box stands on the candidate instead of reaching below it. One
    // blocker inside is enough to refuse the spot.
    return Physics::OverlapBox(candidate + Vector3::UP * LANDING_BOX_HALF_HEIGHT, halfExtents, {}, blockers).IsEmpty();
}

// Cooldowns, reservations and curves

bool EnemyLeglessZombieJumpAI::IsJumpOnCooldown(const Ref<FightingAgent>& agent) {
    // Removes an entry it finds expired, so the map sheds old cooldowns as agents ask. No entry
    // means that no cooldown is running.
    const SGuid id = IdOf(agent);
    const float* until = jumpCooldownByAgent.Find(id);
    if (!until) return false;
    if (Time::Now() < *until) return true;
    jumpCooldownByAgent.Remove(id);
    return false;
}

void EnemyLeglessZombieJumpAI::StartJumpCooldown(const Ref<FightingAgent>& agent) {
    jumpCooldownByAgent.Set(IdOf(agent), Time::Now() + jumpCooldown);
}

int EnemyLeglessZombieJumpAI::JumpCountOf(const Ref<FightingAgent>& agent) const {
    const int* count = jumpCountByAgent.Find(IdOf(agent));
    return count ? *count : 0;
}

void EnemyLeglessZombieJumpAI::ReserveLandingPosition(const Ref<FightingAgent>& agent, Vector3 position) {
    // A lifetime set to 0 or below still holds the spot for 0.1 seconds. Each agent has one
    // reservation, and a new one replaces the old.
    const float lifetime = Math::Max(reservedLandingLifetime, MIN_RESERVATION_LIFETIME);
    landingReservationsByAgent.Set(IdOf(agent), {position, Time::Now() + lifetime});
}

bool EnemyLeglessZombieJumpAI::IsLandingReservedByAnotherAgent(const Ref<FightingAgent>& agent,
                                                               Vector3 candidate) const {
    const SGuid own = IdOf(agent);
    // Never smaller than the landing capsule: the defaults 0.6 and 0.35 give 0.6. A spot 0.5 from
    // a reserved one is refused, as 0.25 <= 0.36.
    const float radius = Math::Max(reservedLandingRadius, landingCapsuleRadius);
    for (const auto& [id, reservation] : landingReservationsByAgent) {
        // The agent's own earlier reservation does not block it. Expiry is not tested, so callers
        // run CleanupExpiredLandingReservations first.
        if (id != own && FlatDistanceSqr(reservation.Position, candidate) <= radius * radius) return true;
    }
    return false;
}

void EnemyLeglessZombieJumpAI::CleanupExpiredLandingReservations() {
    if (landingReservationsByAgent.IsEmpty()) return;
    // Keys are collected first and removed afterwards, because removing entries inside the loop
    // would disturb the iteration. The list is a member so that its storage can be reused, hence
    // the Clear.
    reservationKeysToRemove.Clear();
    const float now = Time::Now();
    for (const auto& [id, reservation] : landingReservationsByAgent) {
        if (reservation.ExpiresAt <= now) reservationKeysToRemove.Add(id);
    }
    for (const SGuid& id : reservationKeysToRemove) landingReservationsByAgent.Remove(id);
}

std::optional<Curve> EnemyLeglessZombieJumpAI::GetRandomHeightCurve() {
    // Without curves the command is given nullopt; indexing the empty list would be out of range.
    if (jumpHeightCurves.IsEmpty()) return std::nullopt;
    return jumpHeightCurves[Random::Range(0, jumpHeightCurves.Count())];
}

}  // namespace hollowmere
