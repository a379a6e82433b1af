/*
 * Declares the walking command and keeps its whole state: the destination, the repath limits, the
 * blend between paths and the speed used for animation. The With... methods are meant to be
 * chained while the command is being built. Its methods are split between MobCommandGoTo.cpp, for
 * set-up and finish, and MobCommandGoToWalk.cpp, for the updates.
 */
#pragma once

#include "game/fights/agents/MobCommand.h"
#include "game/fights/agents/commands/GoToDestinationModifier.h"
#include "game/rendering/animation/AnimationState.h"

namespace hollowmere {

class PathFollower_Custom;

// Walk to a place or a target, through the group's queue of path searches.
class MobCommandGoTo : public MobCommand {
public:
    // About 0.067. The walk ends within this ground distance, and a final placement by hand stops
    // at half of it.
    static constexpr float DEST_ALMOST_PRECISE_OFFSET = 1.0f / 15;
    static constexpr float MOVEMENT_AGENT_RVO_PRIORITY_ADD = 0.1f;
    // Path distance at which the distance-based part of the avoidance priority reaches its full
    // size; longer paths add no more.
    static constexpr float MAX_DISTANCE_TO_TARGET_THRESHOLD = 100;
    static constexpr float MOVEMENT_WALK_SPEED_THRESHOLD = 0.12f;
    // A desired speed below this counts as not trying to move.
    static constexpr float MOVEMENT_INTENT_SPEED_THRESHOLD = 0.05f;
    // Time constant of the exponential smoothing, in seconds; a larger value makes the measured
    // speed react more slowly.
    static constexpr float MOVEMENT_SPEED_SMOOTH_TIME = 0.08f;
    static constexpr float IDLE_AFTER_STILL_TIME = 0.12f;

    MobCommandGoTo() : MobCommand(CommandType::GoTo) {}
    explicit MobCommandGoTo(Ref<GoToDestinationModifier> modifier)
        : MobCommand(CommandType::GoTo), destinationModifier(std::move(modifier)) {}

    const Ref<GoToDestinationModifier>& DestinationModifier() const { return destinationModifier; }
    float DestinationCompletionOffset() const { return destinationCompletionOffset; }
    // The target as it was at the last path request, which can lag behind a moving one.
    Vector3 PathfindingTargetPosition() const { return targetPos; }
    float SmoothedMoveSpeed() const { return smoothedMoveSpeed; }
    // The modifier's class name; empty without one.
    std::string DestinationModifierType() const;
    GoToDestinationModifierDebugInfo DestinationModifierDebug() const;

    Ref<MobCommandGoTo> WithCustomTargetDestinationOffset(float offset);
    Ref<MobCommandGoTo> WithCustomActionOnDestReached(Callback<> arrivalAction);
    // A second condition joins the first: either one ends the walk. An update time of 0 or less checks every update.
    Ref<MobCommandGoTo> WithCustomStopCondition(Callback<bool()> condition, float customUpdateTime,
                                                float initialCounter);

    // Shown while walking instead of the walk.
    void SetCustomAnimationState(AnimationState state) { customAnimationState = state; }

    void Init(const Ref<FightingAgent>& executingAgent) override;
    bool IsTheSameCommand(const Ref<MobCommand>& other) const override;
    void OnStart() override;
    void OnUpdate(float deltaTime) override;
    void OnFinish() override;
    void CompensatePause(float pausedFor) override;

private:
    REFLECTED(MobCommandGoTo);

    // Walking (MobCommandGoToWalk.cpp)
    Ref<PathFollower_Custom> Mover() const;
    bool ShouldStopByCustomCondition(float deltaTime);
    bool TryPreciseFinish(Vector3 position, Vector3 toTarget, float distance, float pathDistance, float targetShift,
                          bool repathed);
    void ApplyRvoFunnelFallbackIfNeeded(Vector3 before, float deltaTime, Vector3& nextPosition) const;
    void BlendPathTransition(Vector3 position, float deltaTime, Vector3& nextPosition, Quaternion& nextRotation);
    void RecordRepath(Vector3 position);
    void DoRepath();
    void StartNewPathCalculation();
    bool TryRepathIfPathProgressStalled();
    void UpdateMovementAndAnimation(float deltaTime, Vector3 currentPosition, std::optional<Quaternion> rotation);
    bool WantsToMove() const;
    void SetAnimationState(AnimationState state) const;
    void RestoreMaxSpeed() const;
    void OnCameToDestination();

    Ref<GoToDestinationModifier> destinationModifier;
    Callback<> action;
    float destinationCompletionOffset = DEST_ALMOST_PRECISE_OFFSET;
    // Below this remaining path length the walk is finished by hand, if the target itself is just
    // as near.
    float pathCompletionOffset = 0.3f;
    // Multiplied by adaptiveSensitivityMultiplier: at 1 the target must shift by 0.5 before a new
    // path is asked for, at 2 by 1.0.
    float repathSensitivity = 0.5f;
    float lastRepathTime = 0;  // game time
    float repathCooldown = 0.3f;
    float adaptiveSensitivityMultiplier = 1;
    Vector3 lastRepathPosition;
    // The velocity at the time of a repath, used to carry the old motion on while the new path
    // blends in.
    Vector3 pathTransitionVelocity;
    float pathTransitionTime = 0;
    float pathTransitionDuration = 0.25f;
    bool isTransitioningPath = false;
    Quaternion previousRotation = Quaternion::IDENTITY;
    Vector3 targetPos;
    Vector3 prevPosition;
    Callback<bool()> customStopCondition;
    // Seconds between two checks of the stop condition; 0 or less means no waiting.
    float customConditionUpdateTime = -1;
    float customConditionUpdateAccumulatedTime = 0;
    float cachedRvoControllerPriority = 0;
    AnimationState customAnimationState = AnimationState::Walk;
    // The largest distance-based addition to the priority, reached at
    // MAX_DISTANCE_TO_TARGET_THRESHOLD and shrinking to 0 as the path runs out.
    float maxRvoPriorityOnDestReached = 0.2f;
    float cachedMaxSpeed = -1;
    float animationStillTime = 0;
    float smoothedMoveSpeed = 0;
    // The shortest remaining path length counted as progress so far; negative before the first
    // measurement.
    float lastPathProgressRemaining = -1;
    float lastPathProgressTime = 0;  // game time
};

}  // namespace hollowmere
