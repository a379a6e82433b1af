#pragma once

#include "engine/navigation/PathFollower.h"
#include "game/Prelude.h"

namespace hollowmere {

// The path follower of fighters: it keeps to the floor it stands on, waits with a new path while a request is still
// running, and can be paused.
class PathFollower_Custom : public PathFollower {
public:
    float stuckThreshold = 2;          // seconds without progress before the go-to command asks for a new path
    float repathCooldownDuration = 1;  // seconds between two such paths
    float maxVerticalSnapDelta = 1.25f;

    bool RequiredRepath() const { return requiredRepath; }
    bool IsMovementPaused() const { return isMovementPaused; }
    void SetMovementPaused(bool paused) { isMovementPaused = paused; }
    bool IsSeekerBusy() const;
    bool IsPathCalculationInFlight() const;

    NearestNode GetNearestOnCurrentFloor(Vector3 worldPos);
    bool IsNodeOnCurrentFloor(const NavNode& node) const;
    Vector3 SnapToSeekerGraph(Vector3 worldPos);
    Vector3 ApplySeekerGraphSnap(Vector3 worldPos);

    void SearchPath() override;

protected:
    void UpdateMovement(float deltaTime) override;
    void OnPathComplete(Ref<NavPath> path) override;
    void UpdateSteeringTarget() override;
    Vector3 ClampToNavmesh(Vector3 position, bool& positionChanged) override;
    Vector3 ClampPositionToGraph(Vector3 position) override;

private:
    REFLECTED(PathFollower_Custom);

    float snapQueryElevation = 0;
    Callback<bool(const NavNode&)> currentFloorNodeFilter;  // made on first use
    bool requiredRepath = false;
    bool isMovementPaused = false;
};

}  // namespace hollowmere
