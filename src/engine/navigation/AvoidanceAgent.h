#pragma once

#include "engine/navigation/WallSegment.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class PathFollower;

namespace detail {
class AvoidanceStep;
}

// Works out a velocity that keeps clear of other agents; moving is left to its owner. The answer lags one step of
// `LocalAvoidance` behind the wish. An agent that is never given a target, such as the player, is only avoided.
class AvoidanceAgent : public Behaviour {
public:
    float radius = 0.25f;  // a follower on the same object keeps these two equal to its own
    float height = 2;
    float priority = 0.5f;       // of two agents, the one with less gives way more
    bool locked = false;         // stands still, and is still avoided
    int layer = 1;               // a bit
    int collidesWith = -1;       // the layer bits of the agents that this one avoids
    float agentTimeHorizon = 1;  // seconds that it looks ahead
    float obstacleTimeHorizon = 0.5f;
    int maxNeighbours = 10;
    float flowFollowingStrength = 0;  // 0 to 1: when dodging, how readily it goes along with its neighbours

    // That of the follower on the same object, else the object's own.
    Vector3 Position() const;

    // Head for the point at `speed`, and dodge at up to `maxSpeed`.
    void SetTarget(Vector3 point, float speed, float maxSpeed);
    // The agent no longer dodges, but can still be shoved aside.
    void StopAt(Vector3 point) { SetTarget(point, 0, 0); }

    // How far to move from the position in this much time. Always level.
    Vector3 CalculateMovementDelta(Vector3 position, float deltaTime) const;
    Vector3 Velocity() const;
    // Holds for the next step, whatever is in the way.
    void SetVelocity(Vector3 value);
    float CalculatedSpeed() const { return Velocity().Magnitude(); }
    bool IsAvoidingAnyAgents() const { return avoiding; }
    int NeighbourCount() const { return neighbourCount; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    REFLECTED(AvoidanceAgent);
    friend class PathFollower;
    friend class detail::AvoidanceStep;

    Weak<PathFollower> follower;
    std::vector<WallSegment> walls;  // nearby, as the follower last saw them

    bool steered = false;
    Vector2 target;
    float desiredSpeed = 0;
    float dodgeSpeed = 0;

    Vector2 velocity;
    bool velocityForced = false;
    Vector2 positionAtLastStep;
    bool avoiding = false;
    int neighbourCount = 0;
};

}  // namespace engine
