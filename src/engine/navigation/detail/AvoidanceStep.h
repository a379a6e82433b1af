#pragma once

#include <DetourObstacleAvoidance.h>

#include "engine/navigation/AvoidanceAgent.h"

namespace engine::detail {

// One step of local avoidance. Each agent first picks a velocity that dodges what is coming; that cannot always
// succeed in a crowd, so those who would still overlap are then shoved apart.
class AvoidanceStep {
public:
    // `elapsed` is the time since the last step, and about the time until the next.
    AvoidanceStep(const List<Weak<AvoidanceAgent>>& agents, float elapsed);

    void Run();

private:
    struct Body {
        AvoidanceAgent* agent;
        Vector2 position;
        float ground;
        Vector2 velocity;  // until now
        Vector2 wanted;
        Vector2 chosen;
        bool yields;
        std::vector<const Body*> neighbours;
    };

    Body MakeBody(AvoidanceAgent& agent) const;
    // Of the velocity that dodges what is coming. Touches no other body, and no object.
    void Choose(Body& body) const;
    void FindNeighbours(Body& body) const;
    static float ShareOfGivingWay(const Body& body, const Body& other);
    static bool WouldCollide(const Body& body, const Body& other);
    static Vector2 WithTheFlow(const Body& body);
    static Vector2 Dodge(const Body& body);
    void ShoveClear(Body& body) const;
    static void Publish(const Body& body);

    float elapsed;
    std::vector<Body> bodies;
};

}  // namespace engine::detail
