/*
 * Places a fighter on the navigation mesh, turns it, and moves it when the player pushes it or a
 * blow knocks it back. The position lives in two places, the path follower and the world object's
 * record, and most of the moves here end by writing the follower's result to the record. The push
 * borrows the avoidance priority: TickMainHeroPushState raises it and ResetMainHeroPushState gives
 * it back, while TryApplyRvoPushDisplacement does the actual shifting. Components are checked for
 * null before use, as not every fighter walks or takes part in avoidance.
 */
#include "engine/navigation/AvoidanceAgent.h"
#include "engine/navigation/NavMeshCut.h"
#include "engine/navigation/PathRequester.h"
#include "engine/tasks/Waits.h"
#include "game/definitions/MireConstsFighting.h"
#include "game/definitions/MireConstsNavigation.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/FightingAgentSettings.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/graphs/NavigationGraphMaskUtils.h"
#include "game/navigation/movement/PathFollower_Custom.h"
#include "game/navigation/movement/PathfindingPenalty.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerPhysicalBody.h"
#include "game/rendering/SteppedRotationPreset.h"
#include "game/rendering/animation/AnimationState.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

// Where a fighter stands and how it turns, gives way and is pushed.

namespace hollowmere {
namespace {

// Both limits are squared lengths, which saves a square root: they stand for 0.01 and 0.001.
constexpr float MIN_DIRECTION_SQR = 0.0001f;
constexpr float MIN_PUSH_DELTA_SQR = 0.000001f;
constexpr float PUSH_PROXIMITY_PADDING = 0.3f + 0.15f;

// Degrees from the X axis, between -180 and 180: the direction (0, 1) gives 90.
float SignedAngleFromX(Vector2 direction) { return Math::Atan2(direction.y, direction.x) * Math::RAD_TO_DEG; }

Ref<PlayerPhysicalBody> PlayerBody() {
    const Ref<PlayerController> player = MainGame::Instance() ? MainGame::GetPlayerController() : nullptr;
    return player ? player->PhysicalBody() : nullptr;
}

}  // namespace

void FightingAgent::SetPosition(Vector3 position, bool stopCurrentCommand, bool snapToNavmesh) {
    if (stopCurrentCommand) ClearCommand();
    // A snapped move needs a path follower; without one the position stays unchanged.
    if (snapToNavmesh) {
        TeleportToNavmesh(position, true);
    } else if (wgo && wgo->Data()) {
        wgo->Data()->SetPosition(position);
    }
}

void FightingAgent::TeleportToNavmesh(Vector3 position, bool clearPath) {
    if (!richAI) return;
    richAI->Teleport(position, clearPath);
    // The record takes the place the follower ended up at, not the one asked for, so the two
    // agree.
    if (wgo && wgo->Data()) wgo->Data()->SetPosition(richAI->Position());
}

bool FightingAgent::CanStandAt(Vector3 position, float tolerance) const {
    if (!richAI) return true;  // a fighter that does not walk stands wherever it is put
    const NearestNode ground = richAI->GetNearestOnCurrentFloor(position);
    if (!ground) return false;
    // Height is left out of the distance. With ground found 0.3 away on one axis and 0.4 on the
    // other, the offset is 0.5, which a tolerance of 0.6 accepts and one of 0.4 refuses.
    const Vector2 offset = ground.position.XZ() - position.XZ();
    return offset.Magnitude() <= tolerance;
}

void FightingAgent::SetPositionWithDelayedMovementLock(Vector3 position) {
    StartRoutine(DelayedMovementLockRoutine(position));
}

// The lock covers the teleport and the rest of its frame, so that neighbours do not shove the
// fighter off its new place at once. It ends unlocked, whatever the lock was before.
Routine FightingAgent::DelayedMovementLockRoutine(Vector3 position) {
    SetRVO_Locked(true);
    TeleportToNavmesh(position, true);
    co_await NextFrame();
    SetRVO_Locked(false);
}

// Turns the fighter to one of the preset's stepped angles and resists flicker between two
// neighbouring steps. A near-zero direction has no usable angle and is ignored.
void FightingAgent::SetFacingDirection(Vector2 direction, bool instant) {
    if (!wgo || !wgo->Data() || direction.SqrMagnitude() < MIN_DIRECTION_SQR) return;
    const float angle = BasicNpcSteppedRotationPreset::Instance()->ComputeAngle(direction);
    if (!instant && hasLockedFacing) {
        const float raw = SignedAngleFromX(direction);
        const float towardsNew = Math::Abs(Math::DeltaAngle(raw, angle));
        const float towardsLocked = Math::Abs(Math::DeltaAngle(raw, lockedFacingAngle));
        // The new step must be closer to the wanted direction than the held one by more than 12
        // degrees. With steps at 0 and 45 and 0 held, a direction of 25 gives 20 + 12 against 25
        // and stays, while 30 gives 15 + 12 against 30 and turns. An unchanged step also ends
        // here.
        if (towardsNew + FACING_HYSTERESIS_DEGREES >= towardsLocked) return;
    }
    hasLockedFacing = true;
    lockedFacingAngle = angle;
    const float radians = angle * Math::DEG_TO_RAD;
    wgo->Data()->SetMovableDirection({Math::Cos(radians), Math::Sin(radians)});
}

// Counts one reposition and starts the cooldown when the budget is spent. With a maximum of 3 and
// a cooldown of 5, two calls just count, and the third clears the count and blocks CanReposition
// for 5 seconds. A maximum below 1 means no limit.
void FightingAgent::ConsumeReposition(int maxCount, float cooldown) {
    if (maxCount < 1) return;
    repositionsUsed++;
    if (repositionsUsed < maxCount) return;
    repositionsUsed = 0;
    repositionBlockedUntil = Time::Now() + cooldown;
}

void FightingAgent::ResetRepositionBudget() {
    repositionsUsed = 0;
    repositionBlockedUntil = 0;
}

bool FightingAgent::CanReposition() const { return Time::Now() >= repositionBlockedUntil; }

void FightingAgent::SetPathPenalties(const List<PathfindingPenalty>* penalties) {
    if (!penalties || !seeker) return;
    for (const PathfindingPenalty& entry : *penalties) {
        // The tag is used as an array index and as a shift count below, so one out of range must
        // be skipped.
        if (entry.tag < 0 || entry.tag >= NAV_TAG_COUNT) continue;
        if (entry.isTraversable) {
            seeker->tags.penalties[entry.tag] = static_cast<int>(entry.penalty);
        } else {
            // Clears one bit and leaves the others: tag 3 takes 8 out of the mask.
            seeker->tags.traversable &= ~(1u << entry.tag);
        }
    }
}

void FightingAgent::SetGraphMask(MireConsts::Navigation::Graph graph) {
    if (seeker) seeker->graphMask = NavigationGraphMaskUtils::ToGraphMask(graph);
}

void FightingAgent::SetGraphMask(const List<MireConsts::Navigation::Graph>& graphs) {
    if (seeker) seeker->graphMask = NavigationGraphMaskUtils::ToGraphMask(graphs);
}

void FightingAgent::SetNavmeshCutActive(bool active) {
    if (!navmeshCut) return;
    navmeshCut->SetEnabled(active);
    // The update follows the switch so that it works with the new state.
    navmeshCut->ForceUpdate();
}

void FightingAgent::RvoStopAt(Vector3 position) {
    if (rvoController) rvoController->StopAt(position);
}

// Local avoidance

float FightingAgent::RVO_Priority() const { return rvoController ? rvoController->priority : 0; }

void FightingAgent::SetRVO_Priority(float value) {
    if (rvoController) rvoController->priority = value;
}

bool FightingAgent::RVO_Locked() const { return rvoController && rvoController->locked; }

void FightingAgent::SetRVO_Locked(bool value) {
    if (rvoController) rvoController->locked = value;
}

Vector3 FightingAgent::RVO_Velocity() const { return rvoController ? rvoController->Velocity() : Vector3(); }

bool FightingAgent::RVO_Enabled() const { return rvoController && rvoController->IsEnabled(); }

void FightingAgent::SetRVO_Enabled(bool value) {
    if (rvoController) rvoController->SetEnabled(value);
}

bool FightingAgent::RVO_AvoidingAnyAgents() const { return rvoController && rvoController->IsAvoidingAnyAgents(); }

float FightingAgent::RVO_CalculatedSpeed() const { return rvoController ? rvoController->CalculatedSpeed() : 0; }

int FightingAgent::RVO_NeighbourCount() const { return rvoController ? rvoController->NeighbourCount() : 0; }

// The layers are bits, so other layers are untouched: a mask of 1 becomes 17 with the player
// added, and 1 again once removed.
void FightingAgent::RVO_SetPlayerAvoidance(const Ref<FightingAgent>& agent, bool isAvoiding) {
    if (!agent || !agent->rvoController) return;
    if (isAvoiding) {
        agent->rvoController->collidesWith |= PLAYER_AVOIDANCE_LAYER;
    } else {
        agent->rvoController->collidesWith &= ~PLAYER_AVOIDANCE_LAYER;
    }
}

float FightingAgent::RVO_GetMovementDeltaMagnitude(Vector3 position, float deltaTime) const {
    // RVO_Enabled is also the null check for the controller used below.
    if (!RVO_Enabled() || deltaTime <= 0) return 0;
    const Vector3 delta = rvoController->CalculateMovementDelta(position, deltaTime);
    return Vector2(delta.x, delta.z).Magnitude();
}

// The player's push

bool FightingAgent::IsUnderMainHeroPush() const { return mainHeroPushActiveUntil > Time::Now(); }

bool FightingAgent::IsPushableByMainHero() const {
    return wgo && wgo->Data() && wgo->GetTeamType() == MireConsts::Fighting::TeamType::Player && !IsAnchoredAtDockPoint;
}

// The saved priority is dropped once restored, so calling this again without a new push leaves the
// priority alone.
void FightingAgent::ResetMainHeroPushState() {
    mainHeroPushActiveUntil = 0;
    if (rvoPriorityBeforeMainHeroPush) SetRVO_Priority(*rvoPriorityBeforeMainHeroPush);
    rvoPriorityBeforeMainHeroPush.reset();
}

bool FightingAgent::IsInMainHeroPushProximity() const {
    const Ref<PlayerPhysicalBody> body = PlayerBody();
    if (!body || !rvoController || !wgo || !wgo->Data()) return false;
    const Vector3 player = body->GetTransform()->Position();
    const Vector3 own = wgo->Data()->Position();
    const float distance = Vector2(player.x - own.x, player.z - own.z).Magnitude();
    // The reach is the fighter's own avoidance radius plus 0.45, measured on the ground: a radius
    // of 0.5 reacts to a player within 0.95.
    return distance <= rvoController->radius + PUSH_PROXIMITY_PADDING;
}

// Keeps the push state going while the player touches or stands near an ally, and for a hold time
// afterwards. A fighter that can no longer be pushed, such as one now at a dock point, gets its
// priority back at once.
void FightingAgent::TickMainHeroPushState(bool pushed) {
    if (!IsPushableByMainHero()) {
        ResetMainHeroPushState();
        return;
    }
    const float now = Time::Now();
    if (pushed || IsInMainHeroPushProximity()) {
        // Saved on the first tick of a push only; later ticks would save the raised priority as if
        // it were the fighter's own.
        if (!rvoPriorityBeforeMainHeroPush) rvoPriorityBeforeMainHeroPush = RVO_Priority();
        const float pushPriority =
            settings ? settings->mainHeroPushAllyRvoPriority : MireConsts::Fighting::MAIN_HERO_PUSH_ALLY_RVO_PRIORITY;
        const float holdTime =
            settings ? settings->mainHeroPushHoldTime : MireConsts::Fighting::MAIN_HERO_PUSH_HOLD_TIME;
        SetRVO_Priority(pushPriority);
        // Each tick of contact renews the deadline: with a hold time of 0.5, contact at 10 keeps
        // the push until 10.5.
        mainHeroPushActiveUntil = now + holdTime;
        return;
    }
    if (mainHeroPushActiveUntil > now) return;
    ResetMainHeroPushState();
}

// Shifts the fighter by what avoidance asks for and tells whether it moved. An ally gives way only
// near the player and is unlocked for it; any other fighter stays put while locked.
bool FightingAgent::TryApplyRvoPushDisplacement(bool animate, float deltaTime) {
    if (deltaTime <= 0 || !RVO_Enabled() || !richAI) return false;
    if (IsPushableByMainHero()) {
        if (!IsInMainHeroPushProximity()) return false;
        SetRVO_Locked(false);
    } else if (RVO_Locked()) {
        return false;
    }
    if (!richAI->simulateMovement) rvoController->StopAt(richAI->Position());

    const Vector3 delta = rvoController->CalculateMovementDelta(richAI->Position(), deltaTime);
    // Tiny shifts are dropped, or the fighter would keep turning and playing its walk while
    // practically standing still.
    if (delta.SqrMagnitude() < MIN_PUSH_DELTA_SQR) return false;
    // The shifted point is brought onto the fighter's own graph before it is recorded, so a push
    // cannot leave it off the ground it may walk on.
    const Vector3 pushed = richAI->ApplySeekerGraphSnap(richAI->Position() + delta);
    wgo->Data()->SetPosition(pushed);
    rvoController->StopAt(pushed);
    const Vector3 velocity = rvoController->Velocity();
    SetFacingDirection({velocity.x, velocity.z}, false);
    if (animate) SetMainPartAnimation(AnimationState::Walk);
    return true;
}

void FightingAgent::SyncAlliedPosition() {
    if (!IsPushableByMainHero() || !IsMovable() || !richAI) return;
    const Vector3 snapped = richAI->SnapToSeekerGraph(richAI->Position());
    const Vector3 recorded = wgo->Data()->Position();
    const float dx = recorded.x - snapped.x;
    const float dz = recorded.z - snapped.z;
    // The record is written only when it has drifted at least 0.01 on the ground: a gap of 0.02
    // gives 0.0004, above the limit of 0.0001.
    if (dx * dx + dz * dz >= ALLIED_WGO_RICHAI_SYNC_THRESHOLD_SQR) wgo->Data()->SetPosition(snapped);
}

// Knockback

void FightingAgent::DoKnockback(Vector3 direction, float knockDuration) {
    // An earlier knockback is stopped first, or both would move the fighter in the same frames.
    StopRoutine(knockbackRoutine);
    knockbackRoutine = StartRoutine(KnockbackRoutine(direction, knockDuration));
}

Routine FightingAgent::KnockbackRoutine(Vector3 direction, float knockDuration) {
    isKnockbackActive = true;
    float elapsed = 0;
    // A duration of zero or less skips the loop, and with it the divisions by that duration.
    while (elapsed < knockDuration) {
        // Paused frames neither move the fighter nor use up the duration.
        if (!MainGame::IsGamePaused()) {
            const float frame = Time::DeltaTime();
            // Dividing by the duration keeps the distance about the same for short and long
            // knockbacks. With a flat curve of 1, a direction of length 2 and 0.5 seconds, each
            // frame of 0.1 moves 0.4, making 2 over five frames.
            if (richAI)
                richAI->Move(direction * forceFalloff.Evaluate(elapsed / knockDuration) * frame / knockDuration);
            elapsed += frame;
        }
        co_await NextFrame();
    }
    isKnockbackActive = false;
}

}  // namespace hollowmere
