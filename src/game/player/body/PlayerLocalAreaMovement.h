#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/foundation/Direction.h"

namespace engine {
class GridGraph;
class NavPath;
class PathRequester;
}  // namespace engine

namespace hollowmere {

class PlayerPhysicalBody;

// Walks the player by itself over a few metres, to a work spot: it scans a small grid round the player, checks that
// the goal can be reached, asks for a path and moves the kinematic body along it.
class PlayerLocalAreaMovement : public Behaviour {
public:
    enum class MovementStatus { NotMoving, CalcPath, MovingToTarget };
    enum class MovementType { None = 0, Recast = 2 };

    static constexpr float PLAYER_AI_MOVEMENT_SPEED = 3.3f;  // units a second
    static constexpr int PLAYER_GRAPH_SLOT = 3;

    void Init(const Ref<PlayerPhysicalBody>& body) { playerPhysics = body; }

    void StartMovement(Vector3 endPosition, Direction arrivalFacingDirection);
    // One step of the walk; the work component calls it every physics step.
    void CustomUpdate(float delta);
    // Ignored unless a path is followed or `force` is set.
    void StopMovement(bool force);
    bool IsReachable(Vector3 position);
    void RescanPlayerGraph();

    MovementStatus Status() const { return movementStatus; }
    Ref<PathRequester> PathRequester() const;
    bool IsMovementStarted() const {
        return movementStatus == MovementStatus::CalcPath || movementStatus == MovementStatus::MovingToTarget;
    }

private:
    REFLECTED(PlayerLocalAreaMovement);

    void OnCreate() override;
    Ref<GridGraph> PlayerGraph() const;
    void OnPathFound(Ref<NavPath> path, int requestVersion);
    void Arrive();

    MovementType movementType = MovementType::None;
    Vector3 endPosition;
    Vector3 startPosition;
    List<Vector3> currentPath;
    int currentWaypointIndex = 0;
    Weak<engine::PathRequester> pathRequester;
    Weak<PlayerPhysicalBody> playerPhysics;
    MovementStatus movementStatus = MovementStatus::NotMoving;
    Direction arrivalFacingDirection = Direction::None;
    int pathRequestVersion = 0;  // a path answers only the newest request
};

}  // namespace hollowmere
