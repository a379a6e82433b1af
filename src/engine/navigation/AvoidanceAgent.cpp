/*
 * Holds what an agent wants and what it got: SetTarget or SetVelocity records the wish,
 * LocalAvoidance steps the agents that OnEnable has registered, and CalculateMovementDelta turns
 * the resulting velocity into a move, which the owner must make itself. OnDisable takes the agent
 * out again and clears the result.
 */
#include "engine/navigation/AvoidanceAgent.h"

#include "engine/navigation/LocalAvoidance.h"
#include "engine/navigation/PathFollower.h"
#include "engine/navigation/detail/Footprint.h"
#include "engine/reflect/Reflect.h"

namespace engine {

REFLECT(AvoidanceAgent, Behaviour) {
    FIELD(radius);
    FIELD(height);
    FIELD(priority);
    FIELD(locked);
    FIELD(layer);
    FIELD(collidesWith);
    FIELD(agentTimeHorizon);
    FIELD(obstacleTimeHorizon);
    FIELD(maxNeighbours);
    FIELD(flowFollowingStrength);
}

Vector2 WallSegment::ClosestPointTo(Vector2 point) const {
    return detail::ClosestPointOnSegment(point, start.XZ(), end.XZ());
}

void AvoidanceAgent::OnEnable() {
    follower = GetComponent<PathFollower>();
    positionAtLastStep = target = Position().XZ();
    desiredSpeed = 0;
    LocalAvoidance::Add(this);
}

void AvoidanceAgent::OnDisable() {
    LocalAvoidance::Remove(this);
    velocity = {};
    avoiding = false;
    neighbourCount = 0;
}

Vector3 AvoidanceAgent::Position() const {
    return follower && follower->IsActiveAndEnabled() ? follower->Position() : GetTransform()->Position();
}

void AvoidanceAgent::SetTarget(Vector3 point, float speed, float maxSpeed) {
    steered = true;
    // With a point that is not finite, the agent heads for where it stands.
    target = detail::IsFinite(point) ? point.XZ() : Position().XZ();
    desiredSpeed = Math::Max(speed, 0);
    // Dodging is never slower than walking: a speed of 3 with a maximum of 2 gives 3 for both.
    dodgeSpeed = Math::Max(maxSpeed, desiredSpeed);
}

Vector3 AvoidanceAgent::Velocity() const { return locked ? Vector3::ZERO : Vector3::FromXZ(velocity); }

void AvoidanceAgent::SetVelocity(Vector3 value) {
    velocity = value.XZ();
    velocityForced = true;
    avoiding = false;
    steered = true;
    // Far enough ahead that the delta is not cut short, yet without speed once the forced step is over.
    target = Position().XZ() + velocity;
    desiredSpeed = 0;
}

Vector3 AvoidanceAgent::CalculateMovementDelta(Vector3 position, float deltaTime) const {
    const Vector3 delta = Velocity() * deltaTime;
    // Without a dodge the move ends at the target: 4 units a second for 0.1 seconds is 0.4, cut to
    // 0.25 if no more is left. A dodge may lead away from the target, so it is not cut.
    return avoiding ? delta : Vector3::ClampMagnitude(delta, Vector2::Distance(position.XZ(), target));
}

}  // namespace engine
