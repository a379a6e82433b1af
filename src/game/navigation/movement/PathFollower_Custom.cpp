/*
 * Adds three things to the base path follower: floor-aware snapping, deferred repaths and pausing.
 * Snapping looks for the nearest node within maxVerticalSnapDelta of the queried height, so a
 * floor above or below is not picked. A search asked for while the requester is busy only sets
 * requiredRepath, and OnPathComplete runs it later.
 */
#include "game/navigation/movement/PathFollower_Custom.h"

#include "engine/navigation/PathRequester.h"
#include "engine/navigation/Pathfinder.h"
#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(PathFollower_Custom, PathFollower) {
    FIELD(stuckThreshold);
    FIELD(repathCooldownDuration);
    FIELD(maxVerticalSnapDelta);
}

bool PathFollower_Custom::IsSeekerBusy() const {
    const Ref<PathRequester> requester = ExistingRequester();
    return requester && !requester->IsDone();
}

bool PathFollower_Custom::IsPathCalculationInFlight() const { return IsPathPending() || IsSeekerBusy(); }

// Depends on snapQueryElevation, which GetNearestOnCurrentFloor sets before each query. At height
// 3 with a delta of 1.25, nodes from 1.75 to 4.25 pass.
bool PathFollower_Custom::IsNodeOnCurrentFloor(const NavNode& node) const {
    return Math::Abs(node.position.y - snapQueryElevation) <= maxVerticalSnapDelta;
}

NearestNode PathFollower_Custom::GetNearestOnCurrentFloor(Vector3 worldPos) {
    const Ref<Pathfinder> pathfinder = Pathfinder::Active();
    if (!pathfinder) return {};
    snapQueryElevation = worldPos.y;

    NodeConstraint constraint;
    if (const Ref<PathRequester> requester = ExistingRequester()) constraint = requester->MakeConstraint();
    constraint.fromAbove = true;
    if (!currentFloorNodeFilter) currentFloorNodeFilter = {this, &PathFollower_Custom::IsNodeOnCurrentFloor};
    constraint.filter = currentFloorNodeFilter;
    const NearestNode nearest = pathfinder->GetNearest(worldPos, constraint);
    // The filter judged the node's own position; the nearest point on that node can lie at another
    // height, so it is tested too.
    if (!nearest || Math::Abs(nearest.position.y - snapQueryElevation) > maxVerticalSnapDelta) return {};
    return nearest;
}

// Moves the point sideways only and keeps its height; without a node on this floor it comes back
// unchanged.
Vector3 PathFollower_Custom::SnapToSeekerGraph(Vector3 worldPos) {
    if (!GroundSnapEnabled()) return worldPos;
    const NearestNode nearest = GetNearestOnCurrentFloor(worldPos);
    return nearest ? nearest.position.WithY(worldPos.y) : worldPos;
}

Vector3 PathFollower_Custom::ApplySeekerGraphSnap(Vector3 worldPos) {
    const Vector3 snapped = SnapToSeekerGraph(worldPos);
    Teleport(snapped, /*clearPath=*/false);
    return snapped;
}

Vector3 PathFollower_Custom::ClampPositionToGraph(Vector3 position) { return SnapToSeekerGraph(position); }

Vector3 PathFollower_Custom::ClampToNavmesh(Vector3 position, bool& positionChanged) {
    const Vector3 clamped = PathFollower::ClampToNavmesh(position, positionChanged);
    if (!GroundSnapEnabled()) return clamped;
    const NearestNode nearest = GetNearestOnCurrentFloor(clamped);
    if (!nearest) return clamped;

    const Vector2 offset = nearest.position.XZ() - clamped.XZ();
    const float offsetSqr = offset.SqrMagnitude();
    // Below this the sideways shift counts as none, which also keeps the division clear of zero.
    // For velocity (-3, 1) and offset (2, 0) the factor is -6 / 4 = -1.5, leaving (0, 1).
    if (offsetSqr > 1e-6f) {
        // Whatever part of the velocity pushes off the floor is dropped.
        velocity2D -= offset * (Vector2::Dot(velocity2D, offset) / offsetSqr);
        positionChanged = true;
        return nearest.position;
    }
    // A change already reported by the base class is kept; a height change alone counts from
    // 0.001.
    if (!positionChanged) positionChanged = Math::Abs(nearest.position.y - clamped.y) >= 0.001f;
    return clamped.WithY(nearest.position.y);
}

void PathFollower_Custom::SearchPath() {
    if (IsSeekerBusy()) {
        requiredRepath = true;
        return;
    }
    PathFollower::SearchPath();
    requiredRepath = false;
}

void PathFollower_Custom::OnPathComplete(Ref<NavPath> path) {
    PathFollower::OnPathComplete(path);
    // While paused, the flag stays set and the repath keeps waiting.
    if (requiredRepath && !isMovementPaused && !IsSeekerBusy()) SearchPath();
}

void PathFollower_Custom::UpdateSteeringTarget() {
    PathFollower::UpdateSteeringTarget();
    // Only marks the need for a path; no search starts here.
    if (IsPathBroken() && !requiredRepath && !IsPathCalculationInFlight()) requiredRepath = true;
}

void PathFollower_Custom::UpdateMovement(float deltaTime) {
    if (!isMovementPaused) PathFollower::UpdateMovement(deltaTime);
}

}  // namespace hollowmere
