/*
 * Carries a walk forward by speed times frame time, either straight to endPos or from waypoint to
 * waypoint along the legs. MoveAStar alternates StepTowardWaypoint with ProcessWaypointTransitions
 * until the distance for the frame is spent, the walk ends or it can go no further. Both methods
 * compare against cached values such as currentPathTarget and partialPathCount, so any change of
 * leg or target index has to refresh them. The end of a walk is handed to OnReachedDestination,
 * which may run callbacks that start a new one.
 */
#include "game/foundation/ValueExtensions.h"
#include "game/navigation/movement/IMovable.h"
#include "game/navigation/movement/MovementComponent.h"

// How a walk that is under way moves along its legs, one frame at a time.

namespace hollowmere {

namespace {

using namespace ComparisonExtensions;

// Slack for rounding when a step is compared with the distance left, so a step that just fits
// counts as arriving.
constexpr float STEP_TOLERANCE = 1e-5f;
constexpr float MIN_DIRECTION_LENGTH = 1e-4f;

float HorizontalSqrDistance(Vector3 a, Vector3 b) { return (a - b).WithY(0).SqrMagnitude(); }

}  // namespace

// A value out of range is ignored. The target waypoint is not updated here, so a change of leg
// also needs a new target, as in EnterNextLeg.
void MovementComponent::SetCurrentMovementDataIndex(int value) {
    if (value < 0 || value >= movementData.Count()) return;
    currentMovementDataIndex = value;
    currentMovementData = movementData[value];
    partialPathCount = currentMovementData->worldPath.Count() - 1;
}

void MovementComponent::SetCurrentPathTargetIndex(int value) {
    if (!IsValidPathTargetIndex(value)) return;
    currentPathTargetIndex = value;
    currentPathTarget = movementData[currentMovementDataIndex]->worldPath[value];
}

// The index is checked against the current leg, so the leg index must be set first.
bool MovementComponent::IsValidPathTargetIndex(int index) const {
    if (index < 0 || currentMovementDataIndex < 0 || currentMovementDataIndex >= movementData.Count()) return false;
    return index < movementData[currentMovementDataIndex]->worldPath.Count();
}

// Rebuilds the cached leg, target and last indices from the two saved indices, after loading and
// on each new leg. Direct walks need no legs and skip this.
void MovementComponent::UpdatePathData() {
    switch (movementType) {
        case MovementType::Direct: moveMethod = {this, &MovementComponent::MoveDirect}; return;
        case MovementType::Recast:
        case MovementType::GDGraph:
        case MovementType::WorldZone: break;
        case MovementType::None: return;
    }
    const bool validLeg = currentMovementDataIndex >= 0 && currentMovementDataIndex < movementData.Count();
    if (!validLeg || !IsValidPathTargetIndex(currentPathTargetIndex)) {
        // A broken saved walk stays Moving without moving, until it is stopped or replaced.
        moveMethod = nullptr;
        return;
    }
    currentMovementData = movementData[currentMovementDataIndex];
    currentPathTarget = currentMovementData->worldPath[currentPathTargetIndex];
    // Holds the last index, not a count: three legs give 2.
    movementDataCount = movementData.Count() - 1;
    partialPathCount = currentMovementData->worldPath.Count() - 1;
    moveMethod = {this, &MovementComponent::MoveAStar};
}

void MovementComponent::MoveDirect(float deltaTime) {
    const Vector3 position = assignedMovableObject->MovablePosition();
    if (HorizontalSqrDistance(position, endPos) <= EXACT_DEST_OFFSET_SQR) {
        OnReachedDestination();
        return;
    }
    // Height is left out, so the movable keeps its own height on the way and takes that of endPos
    // only in OnReachedDestination.
    const Vector3 offset = (endPos - position).WithY(0);
    const float distance = offset.Magnitude();
    if (distance <= MIN_DIRECTION_LENGTH) {
        OnReachedDestination();
        return;
    }

    const Vector3 direction = offset / distance;
    prevDirection = assignedMovableObject->MovableDirection();
    assignedMovableObject->SetMovableDirection(direction.XZ());
    CheckDirectionChange(prevDirection, direction.XZ());

    const float step = speed * deltaTime;
    // With speed 3 and a frame of 0.02 the step is 0.06; at 0.05 from the end the movable is put
    // on the end instead of overshooting.
    if (EqualsOrMore(step - distance, 0, STEP_TOLERANCE)) {
        assignedMovableObject->SetMovablePosition(position + offset);
        OnReachedDestination();
        return;
    }
    assignedMovableObject->SetMovablePosition(position + direction * step);
}

// Only the very last waypoint needs the fine tolerance; the ones before it count as reached within
// TARGET_OFFSET.
bool MovementComponent::RequiresExactArrival() const {
    return UsesExactRequestedDestination() && currentMovementDataIndex == movementDataCount &&
           currentPathTargetIndex == partialPathCount;
}

bool MovementComponent::IsAtWaypoint(Vector3 position, bool exact) const {
    if (exact) return HorizontalSqrDistance(position, currentPathTarget) <= EXACT_DEST_OFFSET_SQR;
    return Vector3::Distance(position, currentPathTarget) <= TARGET_OFFSET;
}

void MovementComponent::MoveAStar(float deltaTime) {
    if (status != Status::Moving || movementData.IsEmpty()) return;

    // The distance for this frame is shared between waypoints. With 0.5 to spend and a waypoint
    // 0.2 away, the remaining 0.3 goes towards the next one, so corners cost no speed.
    float remaining = speed * deltaTime;
    // A pass that begins at a waypoint spends no distance, so the limit bounds the work on closely
    // packed points or legs. Whatever is left at the limit is dropped.
    for (int pass = 0; pass < MAX_PATH_ADVANCE_ITERATIONS; ++pass) {
        if (!More(remaining, 0, STEP_TOLERANCE)) return;
        const bool exact = RequiresExactArrival();
        const bool arrived =
            IsAtWaypoint(assignedMovableObject->MovablePosition(), exact) || StepTowardWaypoint(remaining, exact);
        // After a false result nothing more of the walk may be touched here, as it may have ended
        // or been replaced by a callback.
        if (!arrived || !ProcessWaypointTransitions(exact)) return;
    }
}

bool MovementComponent::StepTowardWaypoint(float& remaining, bool exact) {
    const Vector3 position = assignedMovableObject->MovablePosition();
    if (IsAtWaypoint(position, exact)) return true;
    if (remaining <= 0) return false;

    Vector3 offset = currentPathTarget - position;
    // Exact arrival is judged on the ground, so the step is flat too and keeps the current height.
    if (exact) offset = offset.WithY(0);
    const float length = offset.Magnitude();
    const Vector3 direction = length > MIN_DIRECTION_LENGTH ? offset / length : Vector3::ZERO;

    Vector3 next;
    if (EqualsOrMore(remaining - length, 0, STEP_TOLERANCE)) {
        next = exact ? currentPathTarget.WithY(position.y) : currentPathTarget;
        // The tolerance can leave this slightly below zero, which the loop in MoveAStar treats as
        // used up.
        remaining -= length;
    } else {
        next = position + direction * remaining;
        remaining = 0;
    }

    prevDirection = assignedMovableObject->MovableDirection();
    // The last short stretch of an exact arrival, up to 0.1, is covered without turning, so tiny
    // offsets do not swing the facing.
    if (offset.SqrMagnitude() > TARGET_OFFSET_SQR) {
        assignedMovableObject->SetMovableDirection(direction.XZ());
        CheckDirectionChange(prevDirection, direction.XZ());
        assignedMovableObject->SetMovablePosition(next);
    } else {
        assignedMovableObject->SetMovablePositionWithoutDirectionChange(next);
    }
    return IsAtWaypoint(next, exact);
}

// True when the walk went on to another waypoint, so that the rest of the step can be spent on it.
bool MovementComponent::ProcessWaypointTransitions(bool exact) {
    const Vector3 position = assignedMovableObject->MovablePosition();
    if (!IsAtWaypoint(position, exact)) return false;

    // Measured with height, unlike the exact check, so it can be false on an exact arrival. The
    // case that ends the walk therefore does not ask for it.
    const bool withinOffset = Vector3::Distance(position, currentPathTarget) <= TARGET_OFFSET;
    const bool onLastWaypointOfLeg = currentPathTargetIndex == partialPathCount;
    const bool onLastLeg = currentMovementDataIndex == movementDataCount;

    if (withinOffset && onLastWaypointOfLeg && !onLastLeg && currentMovementData->lastPointTransitToNextMovementData) {
        // Has to come before the two lines below, since they read the first point of the new leg.
        EnterNextLeg();
        assignedMovableObject->SetMovablePositionWithoutDirectionChange(currentMovementData->worldPath.First());
        assignedMovableObject->OnTeleportToTransitPoint(position, currentMovementData->worldPath.First());
        return true;
    }
    if (withinOffset && currentPathTargetIndex < partialPathCount) {
        SetCurrentPathTargetIndex(currentPathTargetIndex + 1);
        return true;
    }
    if (onLastWaypointOfLeg && onLastLeg) {
        OnReachedDestination();
        return false;
    }
    if (withinOffset && onLastWaypointOfLeg && !currentMovementData->transitionWorldId.empty()) {
        // Copied because EnterNextLeg switches currentMovementData. OnTransitionReached comes
        // before currentWorldId changes, so it is given the world being left.
        const std::string nextWorldId = currentMovementData->transitionWorldId;
        assignedMovableObject->OnTransitionReached(currentWorldId, nextWorldId);
        currentWorldId = nextWorldId;
        EnterNextLeg();
        assignedMovableObject->SetMovablePositionWithoutDirectionChange(currentMovementData->worldPath.First());
        return true;
    }
    return false;
}

void MovementComponent::EnterNextLeg() {
    SetCurrentMovementDataIndex(currentMovementDataIndex + 1);
    // The callers place the movable on the first point, so it heads for the second; a leg of one
    // point has only index 0.
    currentPathTargetIndex = currentMovementData->worldPath.Count() > 1 ? 1 : 0;
    UpdatePathData();
}

void MovementComponent::CheckDirectionChange(Vector2 previous, Vector2 current) {
    const float dot = Vector2::Dot(previous.Normalized(), current.Normalized());
    // A dot product within 0.1 of 1 means a turn of up to about 26 degrees, which is not reported;
    // a right angle gives 0 and is. The comparison is with the facing just before this step, so a
    // slow turn made in small steps may go unreported.
    if (ComparisonExtensions::EqualsTo(dot, 1, 0.1f)) return;
    if (onDirectionChange) onDirectionChange(current);
}

}  // namespace hollowmere
