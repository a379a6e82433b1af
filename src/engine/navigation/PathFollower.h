#pragma once

#include "engine/navigation/Path.h"
#include "engine/navigation/WallSegment.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/KnownComponent.h"

namespace engine {

class AvoidanceAgent;
class PathRequester;

namespace detail {
class MeshCorridor;
}

// Walks its object to a destination over a navigation mesh. It asks for paths through the `PathRequester` of its
// object, which it adds if need be, and dodges other walkers when the object has an enabled `AvoidanceAgent`.
class PathFollower : public Behaviour {
public:
    static constexpr Vector3 NO_DESTINATION{Math::INFINITE, Math::INFINITE, Math::INFINITE};

    PathFollower();
    ~PathFollower() override;

    float radius = 0.25f;
    float height = 2;
    float maxSpeed = 1;
    float acceleration = 5;
    float rotationSpeed = 360;  // degrees a second
    float slowdownTime = 0.5f;  // braking begins this many seconds at full speed before the end
    float endReachedDistance = 0.15f;
    float wallForce = 3;  // how hard it veers away from walls nearer than `wallDistance`
    float wallDistance = 1;
    bool slowWhenNotFacingTarget = false;
    bool preventMovingBackwards = false;
    bool funnelSimplification = true;  // take straight short cuts as they come into sight

    bool autoRepath = true;
    float repathInterval = 0.5f;
    bool simulateMovement = true;  // off: the owner calls `ComputeStep` and `ApplyStep`
    bool updatePosition = true;    // off: the position is the follower's own, and the transform is left alone
    bool updateRotation = true;

    Vector3 Position() const;
    Quaternion Rotation() const;
    void SetRotation(Quaternion value);
    // What the last step came to.
    Vector3 Velocity() const;
    Vector3 DesiredVelocityWithoutAvoidance() const { return Vector3::FromXZ(velocity2D); }

    // Setting one does not ask for a path. An infinite one stands for none, and clears the path.
    Vector3 Destination() const { return destination; }
    void SetDestination(Vector3 value);

    // Queues a request for a path to the destination; the old path is followed until the answer comes.
    virtual void SearchPath();
    bool IsPathPending() const;
    bool HasPath() const { return corridor != nullptr; }
    // Also drops a request that is waiting.
    void ClearPath();
    // Infinite without a path.
    float RemainingDistance() const;
    bool ReachedEndOfPath() const { return RemainingDistance() <= endReachedDistance; }
    Vector3 SteeringTarget() const;

    // Steers for this much time and gives the pose that would follow, without taking it.
    void ComputeStep(float deltaTime, Vector3& nextPosition, Quaternion& nextRotation);
    // Takes the pose, kept on the mesh by `ClampToNavmesh`.
    void ApplyStep(Vector3 nextPosition, Quaternion nextRotation);
    // A shove from outside, kept on the mesh in the same way.
    void Move(Vector3 offset);
    // Goes to where `ClampPositionToGraph` puts the position.
    void Teleport(Vector3 position, bool clearPath = true);

    // While this is off, teleports go exactly where they are told, and steps keep their height.
    bool GroundSnapEnabled() const { return groundSnapEnabled; }
    void SetGroundSnapEnabled(bool value) { groundSnapEnabled = value; }

    Ref<PathRequester> Requester() const;

protected:
    // The object's requester, none until the first search adds it.
    Ref<PathRequester> ExistingRequester() const;

    // Once a frame: repaths when it is time to, and steps if `simulateMovement` is on.
    virtual void UpdateMovement(float deltaTime);
    virtual void OnPathComplete(Ref<NavPath> path);
    // Finds the next corners. Afterwards `IsPathBroken` tells whether a new path is needed.
    virtual void UpdateSteeringTarget();
    // Where a step towards the position really ends. Sets `positionChanged` if that is somewhere else.
    virtual Vector3 ClampToNavmesh(Vector3 position, bool& positionChanged);
    virtual Vector3 ClampPositionToGraph(Vector3 position);

    // The mesh under the path was cut or scanned, or the follower was put somewhere off the path.
    bool IsPathBroken() const;
    // Moves there unchecked, as one step.
    void CommitPosition(Vector3 position);

    void OnEnable() override;
    void OnDisable() override;

    Vector2 velocity2D;  // x and z, before local avoidance

private:
    REFLECTED(PathFollower);

    void OnFrame() override;
    bool IsRepathDue() const;
    void PlaceAt(Vector3 position);
    Ref<AvoidanceAgent> LinkAvoidanceAgent();
    NearestNode NearestGround(Vector3 position, float maxDistance) const;
    void LookForWalls(const Ref<AvoidanceAgent>& agent);
    Vector2 WantedVelocity() const;
    Vector2 VeerFromWalls(Vector2 heading) const;
    Vector2 LimitedByFacing(Vector2 velocity) const;
    Vector3 StepOffset(const Ref<AvoidanceAgent>& agent, float deltaTime) const;
    Quaternion TurnedTowards(Vector2 direction, float deltaTime) const;

    // Looked for at every step.
    KnownComponent<AvoidanceAgent> knownAvoidanceAgent;
    KnownComponent<PathRequester> knownRequester;

    Vector3 destination = NO_DESTINATION;
    bool groundSnapEnabled = true;
    std::unique_ptr<detail::MeshCorridor> corridor;
    std::vector<WallSegment> walls;
    float lastSearchTime = -Math::INFINITE;

    Vector3 simulatedPosition;
    Quaternion simulatedRotation;
    Vector3 lastStep;
    float lastDeltaTime = 0;
};

}  // namespace engine
