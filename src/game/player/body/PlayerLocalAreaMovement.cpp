/*
 * Runs a walk as a small state machine: StartMovement rescans the grid, tests the goal and
 * requests a path, OnPathFound takes the answer, and CustomUpdate spends each step's distance
 * along the waypoints until Arrive ends the walk. StopMovement is the common exit for success,
 * failure and cancelling, and resets the shared state. Init must have supplied the body before a
 * path is found, since following it uses the body unchecked.
 */
#include "game/player/body/PlayerLocalAreaMovement.h"

#include "engine/navigation/GridGraph.h"
#include "engine/navigation/Path.h"
#include "engine/navigation/PathRequester.h"
#include "engine/navigation/Pathfinder.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflect.h"
#include "game/definitions/VisualConsts.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerPhysicalBody.h"
#include "game/player/PlayerView.h"
#include "game/player/body/PlayerColliderTester.h"

namespace hollowmere {
namespace {

constexpr float DEGENERATE_LENGTH = 0.00001f;

}  // namespace

REFLECT(PlayerLocalAreaMovement, Behaviour) { FIELD(pathRequester); }

void PlayerLocalAreaMovement::OnCreate() {
    if (!pathRequester) pathRequester = GetComponent<engine::PathRequester>();
}

Ref<engine::PathRequester> PlayerLocalAreaMovement::PathRequester() const { return pathRequester; }

// Without an active pathfinder or a grid in this slot the result is null; then no goal is
// reachable and StartMovement gives up.
Ref<GridGraph> PlayerLocalAreaMovement::PlayerGraph() const {
    const Ref<Pathfinder> pathfinder = Pathfinder::Active();
    return pathfinder ? As<GridGraph>(pathfinder->GraphAt(PLAYER_GRAPH_SLOT)) : nullptr;
}

void PlayerLocalAreaMovement::StartMovement(Vector3 goal, Direction arrivalFacing) {
    const int requestVersion = ++pathRequestVersion;
    arrivalFacingDirection = arrivalFacing;
    pathRequester->graphMask = GraphMaskOf(PLAYER_GRAPH_SLOT);
    // Set before the request goes out, because OnPathFound drops any answer that comes in another
    // state.
    movementStatus = MovementStatus::CalcPath;
    startPosition = GetTransform()->Position();
    endPosition = goal;
    // The reachability test reads the grid, so the scan round the present position has to come
    // first.
    RescanPlayerGraph();
    if (!IsReachable(endPosition)) {
        Log::Error("Can not calculate path");
        // Forced, because the movement type becomes Recast only once a path is found, and an
        // unforced stop would be ignored here.
        StopMovement(true);
        return;
    }
    pathRequester->StartPath(startPosition, endPosition,
                             {this, [this, requestVersion](Ref<NavPath> path) { OnPathFound(path, requestVersion); }});
}

// The grid keeps to whole steps of the art, so that a rescan at a nearby spot sees the same cells.
void PlayerLocalAreaMovement::RescanPlayerGraph() {
    const Ref<GridGraph> graph = PlayerGraph();
    if (!graph) return;
    graph->center = VisualConsts::GetRoundedPosXYZ(GetTransform()->Position(), 2, 10);
    graph->obstacleDiameter = 2.8f;
    graph->width = 44;
    graph->depth = 44;
    // 44 cells of 0.1 make a square of 4.4 units, about 2.2 to each side of the player.
    graph->nodeSize = 0.1f;
    graph->Scan();
}

bool PlayerLocalAreaMovement::IsReachable(Vector3 position) {
    const Ref<GridGraph> graph = PlayerGraph();
    if (!graph) return false;
    const Vector3 own = GetTransform()->Position();
    const NearestNode from = graph->GetNearest(own);
    // Blocked cells are allowed here, so that a goal inside an obstacle is judged by its own cell
    // and not by a free one beside it.
    const NearestNode to = graph->GetNearest(position, {.walkableOnly = false});
    if (!PlayerColliderTester::IsPositionReachable(to.position)) return false;
    if (graph->IsPathPossible(from.node, to.node)) return true;
    // Even with no route on the grid, a goal less than 0.1 away counts as reached already (0.1
    // squared is 0.01).
    return (position - own).SqrMagnitude() < 0.01f;
}

void PlayerLocalAreaMovement::OnPathFound(Ref<NavPath> path, int requestVersion) {
    if (requestVersion != pathRequestVersion || movementStatus != MovementStatus::CalcPath) return;
    if (!path || !path->IsComplete() || path->points.IsEmpty()) {
        Log::Error("Can not calculate path");
        StopMovement(true);
        return;
    }
    movementStatus = MovementStatus::MovingToTarget;
    playerPhysics->SetNonKinematicFlag(PlayerDynamicType::ByMovementComponent, false);
    currentPath = path->points;
    // The last point is replaced by the exact goal, so the walk does not end on a mere grid point.
    currentPath[currentPath.Count() - 1] = endPosition;
    movementType = MovementType::Recast;
    currentWaypointIndex = 0;
}

void PlayerLocalAreaMovement::CustomUpdate(float delta) {
    if (currentPath.IsEmpty()) return;
    // A step of 0.02 seconds gives 0.066 units. If the next waypoint is 0.04 away, it is passed
    // and the remaining 0.026 goes towards the one after, so corners cost no speed.
    float budget = delta * PLAYER_AI_MOVEMENT_SPEED;
    Vector3 current = playerPhysics->Rb()->Position();
    while (currentWaypointIndex < currentPath.Count()) {
        const Vector3 waypoint = currentPath[currentWaypointIndex];
        const float distance = Vector3::Distance(current, waypoint);
        // A waypoint at the current spot gets a zero heading, which avoids dividing by a length
        // near zero.
        const Vector3 heading = distance <= DEGENERATE_LENGTH ? Vector3::ZERO : (waypoint - current) / distance;
        if (budget <= distance) {
            playerPhysics->MoveByPosition(current + heading * budget, {heading.x, heading.z}, true);
            return;
        }
        currentWaypointIndex++;
        // Waypoints in between are passed in the arithmetic alone; only the last one sets the
        // body, exactly on the goal.
        if (currentWaypointIndex == currentPath.Count()) playerPhysics->SetPosition(waypoint);
        current = waypoint;
        budget -= distance;
    }
    Arrive();
}

void PlayerLocalAreaMovement::Arrive() {
    // Has to come before StopMovement, which clears the arrival facing.
    if (arrivalFacingDirection != Direction::None)
        playerPhysics->SetFacingDirection(DirectionExtensions::ConvertToVector2XZ(arrivalFacingDirection));
    StopMovement(false);
}

void PlayerLocalAreaMovement::StopMovement(bool force) {
    if (movementType != MovementType::Recast && !force) return;
    movementStatus = MovementStatus::NotMoving;
    // Makes an answer still under way outdated, so that it cannot start a walk after the stop.
    pathRequestVersion++;
    if (playerPhysics) playerPhysics->SetNonKinematicFlag(PlayerDynamicType::ByMovementComponent, true);
    currentPath.Clear();
    currentWaypointIndex = 0;
    movementType = MovementType::None;
    arrivalFacingDirection = Direction::None;
    const Ref<PlayerView> view = playerPhysics ? playerPhysics->GetPlayerView() : nullptr;
    if (view && view->GetPlayerAnimation()) view->GetPlayerAnimation()->SetState(AnimationState::Idle);
}

}  // namespace hollowmere
