/*
 * Moves a walker one step per update and decides when it needs a new path or is done. OnUpdate
 * first asks the modifier and the stop condition whether to go on, then tests the distances, and
 * only then lets the mover compute a step. That step can be corrected for avoidance and blended
 * with the old motion before it is applied. The applied position is written to the fighter's data
 * and drives the animation. New paths are only requested here, so walking goes on while the search
 * is pending.
 */
#include "engine/animation/Animator.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/commands/CommandSupport.h"
#include "game/fights/agents/commands/MobCommandGoTo.h"
#include "game/navigation/movement/PathFollower_Custom.h"
#include "game/rendering/animation/AnimationComponentBase.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

namespace {

constexpr float ARRIVAL_TOLERANCE = 0.0001f;
constexpr float TARGET_SHIFT_TOLERANCE = 0.00001f;
// A squared speed, so blending starts above 0.1 units per second.
constexpr float MOVING_FOR_TRANSITION_SQR = 0.01f;
constexpr float PROGRESS_STEP = 0.05f;               // how much shorter the path must get to count as progress
constexpr float FUNNEL_FALLBACK_STEP_SHARE = 0.05f;  // avoidance may not hold a walker below this share of its step
constexpr float CYCLE_COMPLETION_MARGIN = 0.05f;

// Normalized time can run past 1 as an animation loops; this leaves the place within the current
// cycle, so 1.97 becomes 0.97.
float Fraction(float value) { return value - Math::Floor(value); }

bool IsUsablePathDistance(float distance) { return std::isfinite(distance) && distance >= 0; }

}  // namespace

void MobCommandGoTo::OnUpdate(float deltaTime) {
    const Ref<FightingAgent> executing = agent;
    const Ref<PathFollower_Custom> mover = Mover();
    if (!executing || !mover || !destinationModifier) return;
    // Nothing else runs while paused or locked: the modifier is not updated and the stop condition
    // is not asked.
    if (mover->IsMovementPaused() || executing->RVO_Locked()) return;

    destinationModifier->OnUpdate(deltaTime);
    if (!destinationModifier->IsValid()) return OnCameToDestination();
    const Vector3 target = destinationModifier->GetCurrentTargetPosition();
    if (ShouldStopByCustomCondition(deltaTime)) return OnCameToDestination();

    const Vector3 position = mover->Position();
    const Vector3 toTarget = GroundOffset(position, target);
    if (destinationModifier->IsStucked()) return OnCameToDestination();

    const float targetShift = GroundDistance(targetPos, target);
    const float moved = GroundDistance(prevPosition, position);
    adaptiveSensitivityMultiplier = Math::Clamp(moved / deltaTime * 0.1f + 1, 0.5f, 2.0f);
    const float threshold = adaptiveSensitivityMultiplier * repathSensitivity;
    bool repathed = false;
    // The target must have shifted far enough, the cooldown must be over and the walker must have
    // moved since its last repath. With a threshold of 0.5 that means a shift of about 0.5, more
    // than 0.3 seconds and more than 0.25 walked.
    if (targetShift >= threshold - TARGET_SHIFT_TOLERANCE && Time::Now() - lastRepathTime > repathCooldown &&
        GroundDistance(lastRepathPosition, position) > threshold * 0.5f) {
        RecordRepath(position);
        DoRepath();
        repathed = true;
    }

    const float distance = toTarget.Magnitude();
    if (distance - destinationCompletionOffset <= ARRIVAL_TOLERANCE || distance < destinationCompletionOffset)
        return OnCameToDestination();

    // Without a path the remaining length is infinite, which the next line replaces with the
    // straight distance.
    const float remaining = mover->HasPath() ? mover->RemainingDistance() : Math::INFINITE;
    const float pathDistance = IsUsablePathDistance(remaining) ? remaining : distance;
    if (TryPreciseFinish(position, toTarget, distance, pathDistance, targetShift, repathed)) return;

    // A path of 25 gives a nearness of 0.75, so the priority becomes the saved one plus 0.2 * 0.25
    // + 0.1, or 0.15 more. At 100 and beyond the addition is 0.3.
    const float nearness =
        Math::Clamp((MAX_DISTANCE_TO_TARGET_THRESHOLD - pathDistance) / MAX_DISTANCE_TO_TARGET_THRESHOLD, 0.0f, 1.0f);
    executing->SetRVO_Priority(cachedRvoControllerPriority + maxRvoPriorityOnDestReached * (1 - nearness) +
                               MOVEMENT_AGENT_RVO_PRIORITY_ADD);

    const Vector3 before = mover->Position();
    Vector3 nextPosition;
    Quaternion nextRotation;
    // Only computes the step; ApplyStep below carries it out after the corrections.
    mover->ComputeStep(deltaTime, nextPosition, nextRotation);
    ApplyRvoFunnelFallbackIfNeeded(before, deltaTime, nextPosition);

    // The stall check comes first and asks for its own path, so the mover's request is read only
    // if that did not happen.
    if (!repathed && !TryRepathIfPathProgressStalled() && mover->RequiredRepath()) {
        RecordRepath(position);
        DoRepath();
    }
    if (isTransitioningPath) BlendPathTransition(position, deltaTime, nextPosition, nextRotation);

    mover->ApplyStep(nextPosition, nextRotation);
    UpdateMovementAndAnimation(deltaTime, mover->Position(), nextRotation);
    previousRotation = nextRotation;
}

bool MobCommandGoTo::ShouldStopByCustomCondition(float deltaTime) {
    if (!customStopCondition) return false;
    if (customConditionUpdateTime <= 0) return customStopCondition();
    customConditionUpdateAccumulatedTime += deltaTime;
    // The interval must be exceeded, not just met. The counter returns to 0 only after the
    // condition has been asked and said no.
    if (customConditionUpdateAccumulatedTime <= customConditionUpdateTime) return false;
    if (customStopCondition()) return true;
    customConditionUpdateAccumulatedTime = 0;
    return false;
}

// Near the end of the path the mover slows and may never quite arrive, so the last bit is placed by hand.
bool MobCommandGoTo::TryPreciseFinish(Vector3 position, Vector3 toTarget, float distance, float pathDistance,
                                      float targetShift, bool repathed) {
    if (pathDistance >= pathCompletionOffset) return false;
    const Ref<PathFollower_Custom> mover = Mover();
    if (distance < pathCompletionOffset) {
        if (distance > destinationCompletionOffset / 2) {
            // Stops half the completion offset short of the target: from a distance of 0.2 with
            // the default offset it moves about 0.167 and leaves about 0.033.
            const Vector3 placed = position + toTarget.Normalized() * (distance - destinationCompletionOffset / 2);
            mover->ApplyStep(placed, mover->Rotation());
            // Writes the placed position to the fighter's data before OnCameToDestination measures
            // the arrival from there. No time has passed, hence the 0.
            UpdateMovementAndAnimation(0, placed, mover->Rotation());
        }
        OnCameToDestination();
        return true;
    }
    // The path ends short of a destination that is still some way off: it has moved since the path was asked for.
    if (!repathed && targetShift > destinationCompletionOffset && Time::Now() - lastRepathTime > repathCooldown) {
        RecordRepath(position);
        DoRepath();
    }
    return false;
}

void MobCommandGoTo::ApplyRvoFunnelFallbackIfNeeded(Vector3 before, float deltaTime, Vector3& nextPosition) const {
    const Ref<FightingAgent> executing = agent;
    const Ref<PathFollower_Custom> mover = Mover();
    if (!executing->RVO_Enabled()) return;
    const Vector3 desired = mover->DesiredVelocityWithoutAvoidance();
    const float desiredSpeed = desired.Magnitude();
    if (desiredSpeed < MOVEMENT_INTENT_SPEED_THRESHOLD) return;
    const float step = GroundDistance(before, nextPosition);
    // Replaces a step that avoidance has nearly cancelled with the full desired one. At a desired
    // speed of 2 and 0.02 seconds the full step is 0.04 and the limit 0.002, so a step of 0.001
    // becomes 0.04.
    if (step < desiredSpeed * deltaTime * FUNNEL_FALLBACK_STEP_SHARE) nextPosition = before + desired * deltaTime;
}

void MobCommandGoTo::BlendPathTransition(Vector3 position, float deltaTime, Vector3& nextPosition,
                                         Quaternion& nextRotation) {
    pathTransitionTime += deltaTime;
    const float blend = Math::Clamp(pathTransitionTime / pathTransitionDuration, 0.0f, 1.0f);
    // Where the walker would be had it kept its old velocity. The result slides from this guess to
    // the new step: after 0.1 of the 0.25 seconds, 40 percent comes from the new one.
    const Vector3 guess = position + pathTransitionVelocity * deltaTime;
    nextPosition = guess + (nextPosition - guess) * blend;
    nextRotation = Quaternion::Slerp(previousRotation, nextRotation, blend);
    if (blend < 1) return;
    isTransitioningPath = false;
    pathTransitionTime = 0;
    pathTransitionVelocity = Vector3();
    Agent()->SetRVO_Priority(cachedRvoControllerPriority);
}

void MobCommandGoTo::RecordRepath(Vector3 position) {
    lastRepathTime = Time::Now();
    lastRepathPosition = position;
}

void MobCommandGoTo::DoRepath() {
    const Ref<PathFollower_Custom> mover = Mover();
    const Vector3 velocity = mover->Velocity();
    if (mover->HasPath() && velocity.SqrMagnitude() > MOVING_FOR_TRANSITION_SQR) {
        pathTransitionVelocity = velocity;
        // A repath during a blend takes the new velocity but keeps the running time, so frequent
        // repaths cannot keep restarting the blend.
        if (!isTransitioningPath) {
            isTransitioningPath = true;
            pathTransitionTime = 0;
        }
    } else if (!isTransitioningPath) {
        Agent()->SetRVO_Priority(cachedRvoControllerPriority);
    }
    StartNewPathCalculation();
}

bool MobCommandGoTo::TryRepathIfPathProgressStalled() {
    const Ref<PathFollower_Custom> mover = Mover();
    const float remaining = mover->RemainingDistance();
    // Only a walker with a finished path and at least one neighbour can count as stalled here.
    if (!mover->HasPath() || mover->IsPathPending() || Agent()->RVO_NeighbourCount() < 1) return false;
    if (!IsUsablePathDistance(remaining)) return false;
    if (mover->DesiredVelocityWithoutAvoidance().Magnitude() < MOVEMENT_INTENT_SPEED_THRESHOLD) return false;

    const float now = Time::Now();
    // Progress is measured against the last mark, not the last update: from a mark of 5.0, 4.96 is
    // not enough but 4.94 sets a new one.
    if (lastPathProgressRemaining < 0 || remaining < lastPathProgressRemaining - PROGRESS_STEP) {
        lastPathProgressRemaining = remaining;
        lastPathProgressTime = now;
        return false;
    }
    if (now - lastPathProgressTime < mover->stuckThreshold) return false;
    // Repaths made for other reasons count too, since they share lastRepathTime.
    if (now - lastRepathTime < mover->repathCooldownDuration) return false;
    RecordRepath(mover->Position());
    // Restarting the clock gives the new path the full stuck threshold before it is judged.
    lastPathProgressTime = now;
    DoRepath();
    return true;
}

void MobCommandGoTo::UpdateMovementAndAnimation(float deltaTime, Vector3 currentPosition,
                                                std::optional<Quaternion> rotation) {
    const Ref<Wgo> view = GetWgo();
    if (rotation) {
        // TryPreciseFinish passes 0, which would otherwise divide by zero below.
        const float dt = Math::Max(deltaTime, 0.0001f);
        // Makes the smoothing depend on time rather than on the number of updates: 0.02 seconds
        // closes about 22 percent of the gap to the measured speed.
        const float smoothing = Math::Clamp(1 - Math::Exp(-dt / MOVEMENT_SPEED_SMOOTH_TIME), 0.0f, 1.0f);
        const float measured = Vector3::Distance(prevPosition, currentPosition) / dt;
        smoothedMoveSpeed += smoothing * (measured - smoothedMoveSpeed);
        // Changed only after the speed was measured from the old value.
        prevPosition = currentPosition;
        if (view && view->Data()) view->Data()->SetPosition(currentPosition);
    }

    const Ref<AnimationComponentBase> animation = MainAnimation(view);
    if (animation && customAnimationState != AnimationState::Walk) {
        animation->SetState(customAnimationState);
        const Ref<engine::Animator> animator = animation->GetAnimator();
        const float cycle = animator ? Fraction(animator->GetCurrentStateInfo(0).normalizedTime) : 0;
        // The last 5 percent of a cycle count as its end, because an update may step over the
        // exact finish.
        if (animator && cycle >= 1 - CYCLE_COMPLETION_MARGIN) {
            customAnimationState = AnimationState::Walk;
            animation->SetState(AnimationState::Walk);
        }
        // While a custom animation plays, the idle check and the facing are skipped.
        return;
    }
    if (!rotation || !animation) return;

    // A walker held up by others still wants to move, so it keeps the walk animation even at
    // almost no speed.
    if (smoothedMoveSpeed >= MOVEMENT_WALK_SPEED_THRESHOLD || WantsToMove()) {
        animationStillTime = 0;
    } else {
        animationStillTime += deltaTime;
        // Short stops keep the walk to avoid flicker: with updates of 0.05 seconds, the first two
        // still walk and the third, at 0.15, turns idle.
        if (animationStillTime >= IDLE_AFTER_STILL_TIME) {
            animation->SetState(AnimationState::Idle);
            return;
        }
    }
    animation->SetState(AnimationState::Walk);
    const float yaw = rotation->EulerAngles().y * Math::DEG_TO_RAD;
    // Yaw 0 faces along z and 90 degrees along x, hence the sine first and the cosine second.
    SetFacingDirection({Math::Sin(yaw), Math::Cos(yaw)}, false);
}

bool MobCommandGoTo::WantsToMove() const {
    const Ref<PathFollower_Custom> mover = Mover();
    if (isTransitioningPath || mover->IsPathPending()) return true;
    if (mover->HasPath()) {
        const float remaining = mover->RemainingDistance();
        // An unusable remaining distance counts as 0, so it gives no reason to move and the
        // desired velocity decides.
        if ((IsUsablePathDistance(remaining) ? remaining : 0) > destinationCompletionOffset) return true;
    }
    return mover->DesiredVelocityWithoutAvoidance().Magnitude() >= MOVEMENT_INTENT_SPEED_THRESHOLD;
}

}  // namespace hollowmere
