/*
 * Works out a new velocity for each agent from a snapshot of all of them. The constructor copies
 * the agents into bodies, and Run then lets the bodies choose in parallel, shoves them apart one
 * after another and writes the results back. Neighbours are pointers into the list of bodies, so
 * that list must not change once choosing has begun. Only bodies that yield look for neighbours,
 * so only they dodge or get shoved.
 */
#include "engine/navigation/detail/AvoidanceStep.h"

#include "engine/tasks/ParallelFor.h"

namespace engine::detail {
namespace {

constexpr int MAX_CIRCLES = 32;
constexpr int MAX_WALLS = 16;
constexpr int SHOVE_ROUNDS = 8;
constexpr float MAX_SHOVE_SPEED = 2;      // at which agents that already overlap part
constexpr float MAX_OBSERVED_SPEED = 20;  // anything faster was a teleport
constexpr float MIN_TIME_HORIZON = 0.05f;
constexpr float COMFORT_GAP = 0.05f;
constexpr float LEAST_HEADWAY = 0.25f;  // of the wanted speed
constexpr int BODIES_PER_BATCH = 8;     // about the least choosing worth a thread

// The sampling's scratch room, one for each thread that chooses.
dtObstacleAvoidanceQuery& QueryOfThisThread() {
    thread_local dtObstacleAvoidanceQuery query;
    // Runs once in each thread, at its first use of the query.
    thread_local const bool isReady = query.init(MAX_CIRCLES, MAX_WALLS);
    (void)isReady;
    return query;
}

dtObstacleAvoidanceParams SamplingFor(const AvoidanceAgent& agent) {
    return {.velBias = 0.4f,
            .weightDesVel = 2,
            .weightCurVel = 0.75f,
            .weightSide = 0.75f,
            .weightToi = 2.5f,
            .horizTime = Math::Max(agent.agentTimeHorizon, MIN_TIME_HORIZON),
            .adaptiveDivs = 7,
            .adaptiveRings = 2,
            .adaptiveDepth = 3};
}

// Dodging alone comes to a halt in the pocket between two who stand still. Some headway shoves them aside.
Vector2 PressingOn(Vector2 velocity, Vector2 wanted) {
    const Vector2 heading = wanted.Normalized();
    // With a wanted speed of 4 the least headway is 1. A dodge that makes only 0.2 along the
    // heading gains 0.8 there and keeps its sideways part.
    const float lacking = wanted.Magnitude() * LEAST_HEADWAY - Vector2::Dot(velocity, heading);
    return velocity + heading * Math::Max(lacking, 0);
}

bool Avoids(const AvoidanceAgent& agent, const AvoidanceAgent& other) {
    return (agent.collidesWith & other.layer) != 0;
}

}  // namespace

// The elapsed time must be above zero, as speeds are found by dividing by it.
AvoidanceStep::AvoidanceStep(const List<Weak<AvoidanceAgent>>& agents, float elapsed) : elapsed(elapsed) {
    for (const Weak<AvoidanceAgent>& agent : agents.Items()) {
        if (agent) bodies.push_back(MakeBody(*agent));
    }
}

AvoidanceStep::Body AvoidanceStep::MakeBody(AvoidanceAgent& agent) const {
    const Vector3 position = agent.Position();
    Body body{.agent = &agent, .position = position.XZ(), .ground = position.y};
    // A locked agent keeps zero velocity and does not yield, so others have to do all the giving
    // way.
    if (agent.locked) return body;

    body.velocity = agent.velocity;
    if (agent.velocityForced) {
        body.wanted = agent.velocity;
    } else if (agent.steered) {
        body.yields = true;
        // The speed that would reach the target in just one step, capped. With 0.1 to go and 0.05
        // elapsed that is 2, or 1.5 if the desired speed is 1.5.
        body.wanted = Vector2::ClampMagnitude((agent.target - body.position) / elapsed, agent.desiredSpeed);
    } else {
        // An agent that something else moves is judged by the ground it covered: 3 units in 0.1 is
        // a speed of 30, over the limit, and counts as standing still.
        const Vector2 observed = (body.position - agent.positionAtLastStep) / elapsed;
        body.velocity = body.wanted = observed.Magnitude() <= MAX_OBSERVED_SPEED ? observed : Vector2();
    }
    body.chosen = body.wanted;
    return body;
}

void AvoidanceStep::Run() {
    // A body's choice reads only what the others were at the start of the step, so the bodies choose in parallel, and
    // the step comes out the same in whatever order they do.
    ParallelFor(static_cast<int>(bodies.size()), BODIES_PER_BATCH, [this](int begin, int end) {
        for (int index = begin; index < end; ++index) Choose(bodies[index]);
    });
    // Each shove reads velocities that earlier shoves have changed, so this part runs in order.
    // Several rounds are needed because a body pushed away from one neighbour may be pushed
    // towards another.
    for (int round = 0; round < SHOVE_ROUNDS; ++round) {
        for (Body& body : bodies) ShoveClear(body);
    }
    for (const Body& body : bodies) Publish(body);
}

void AvoidanceStep::Choose(Body& body) const {
    if (!body.yields) return;
    // Needed even when nothing threatens, since ShoveClear goes through the same neighbours.
    FindNeighbours(body);
    const bool threatened =
        std::ranges::any_of(body.neighbours, [&](auto* other) { return WouldCollide(body, *other); });
    if (threatened && body.agent->dodgeSpeed > 0) body.chosen = PressingOn(Dodge(body), body.wanted);
}

void AvoidanceStep::FindNeighbours(Body& body) const {
    const AvoidanceAgent& agent = *body.agent;
    const float lookAhead = Math::Max(agent.agentTimeHorizon, 2 * elapsed);
    const auto sqrDistanceTo = [&](const Body* other) { return (other->position - body.position).SqrMagnitude(); };

    for (const Body& other : bodies) {
        if (&other == &body || !Avoids(agent, *other.agent)) continue;
        // Bodies that stand wholly above or below each other do not meet.
        if (other.ground > body.ground + agent.height || body.ground > other.ground + other.agent->height) continue;
        const float closingSpeed = agent.dodgeSpeed + Math::Max(other.agent->dodgeSpeed, other.velocity.Magnitude());
        // The farthest apart two bodies can be and still meet in time. Radii of 0.5 each, closing
        // at 6 for 1 second, give 1 + 0.1 + 6 = 7.1.
        const float range = agent.radius + other.agent->radius + 2 * COMFORT_GAP + closingSpeed * lookAhead;
        if (sqrDistanceTo(&other) < range * range) body.neighbours.push_back(&other);
    }
    std::ranges::sort(body.neighbours, {}, sqrDistanceTo);
    // The list is sorted, so this keeps the nearest. The clamp stops a larger maximum from padding
    // the list with null pointers.
    body.neighbours.resize(Math::Clamp(agent.maxNeighbours, 0, static_cast<int>(body.neighbours.size())));
}

float AvoidanceStep::ShareOfGivingWay(const Body& body, const Body& other) {
    if (!other.yields || !Avoids(*other.agent, *body.agent)) return 1;
    const float priorities = body.agent->priority + other.agent->priority;
    // The higher priority gives way less. A body of priority 1 facing one of 3 takes 3/4, and the
    // other takes the remaining 1/4.
    return priorities > 0 ? other.agent->priority / priorities : 0.5f;
}

bool AvoidanceStep::WouldCollide(const Body& body, const Body& other) {
    const Vector2 offset = other.position - body.position;
    const Vector2 approach = body.wanted - other.velocity;
    const float closing = Vector2::Dot(offset, approach);
    // Also catches two bodies with no relative motion, for which the division below would be by
    // zero.
    if (closing <= 0) return false;
    // With an offset of 4 and an approach of 2 straight at it, the bodies are nearest after 8 / 4
    // = 2 seconds. A horizon of 1 stops the look ahead there, with 2 still between them.
    const float timeWhenNearest = Math::Min(closing / approach.SqrMagnitude(), body.agent->agentTimeHorizon);
    return (offset - approach * timeWhenNearest).Magnitude() < body.agent->radius + other.agent->radius + COMFORT_GAP;
}

Vector2 AvoidanceStep::WithTheFlow(const Body& body) {
    Vector2 flow;
    for (const Body* other : body.neighbours) flow += other->velocity / body.neighbours.size();
    // Even at a strength of 1 the flow counts for only half.
    return Vector2::Lerp(body.wanted, flow, body.agent->flowFollowingStrength / 2);
}

Vector2 AvoidanceStep::Dodge(const Body& body) {
    const AvoidanceAgent& agent = *body.agent;
    dtObstacleAvoidanceQuery& query = QueryOfThisThread();
    query.reset();
    for (const Body* other : body.neighbours) {
        // The query has both sides do half of the dodging. Passing off another velocity for the other side's moves
        // that balance to any share.
        const float share = other->agent->dodgeSpeed > 0 ? ShareOfGivingWay(body, *other) : 1;
        // If this body moves at 1 and the other at 3 along a line, a share of 0.5 passes on the
        // true 3, a share of 1 passes 5, and a share of 0.25 passes 2.
        const Vector3 velocity = Vector3::FromXZ(Vector2::LerpUnclamped(body.velocity, other->velocity, 2 * share));
        const Vector3 position = Vector3::FromXZ(other->position);
        const Vector3 wanted = Vector3::FromXZ(other->wanted);
        query.addCircle(&position.x, other->agent->radius + COMFORT_GAP, &velocity.x, &wanted.x);
    }
    for (const WallSegment& wall : agent.walls) {
        const float distance = Vector2::Distance(wall.ClosestPointTo(body.position), body.position);
        // Walls farther off than the agent can get within its obstacle horizon are left out.
        if (distance <= agent.dodgeSpeed * agent.obstacleTimeHorizon) query.addSegment(&wall.start.x, &wall.end.x);
    }

    const Vector3 position = Vector3::FromXZ(body.position);
    const Vector3 velocity = Vector3::FromXZ(body.velocity);
    const Vector3 wanted = Vector3::FromXZ(WithTheFlow(body));
    const dtObstacleAvoidanceParams sampling = SamplingFor(agent);
    Vector3 chosen;
    query.sampleVelocityAdaptive(&position.x, agent.radius, agent.dodgeSpeed, &velocity.x, &wanted.x, &chosen.x,
                                 &sampling);
    return chosen.XZ();
}

void AvoidanceStep::ShoveClear(Body& body) const {
    for (const Body* other : body.neighbours) {
        const Vector2 offset = body.position - other->position;
        const float distance = offset.Magnitude();
        // Two on the very same spot part along a line that both agree on.
        const Vector2 away = distance > Math::VECTOR_TOLERANCE ? offset / distance : Vector2(&body < other ? -1 : 1, 0);
        const float overlap = body.agent->radius + other->agent->radius - distance;
        // Negative while there is still a gap, and then it is the speed at which the two may
        // close: a gap of 0.1 with 0.05 elapsed allows 2. An overlap of 0.2 would need 4 and is
        // held to 2.
        const float neededSpeed = Math::Min(overlap / elapsed, MAX_SHOVE_SPEED);
        const float lackingSpeed = neededSpeed - Vector2::Dot(body.chosen - other->chosen, away);
        // If both sides share equally and 2 is lacking, the first adds 1, the second then finds 1
        // lacking and adds 0.5, and later rounds close in on the rest.
        if (lackingSpeed > 0) body.chosen += away * (lackingSpeed * ShareOfGivingWay(body, *other));
    }
}

void AvoidanceStep::Publish(const Body& body) {
    AvoidanceAgent& agent = *body.agent;
    agent.velocity = body.chosen;
    // A forced velocity holds for one step only.
    agent.velocityForced = false;
    agent.positionAtLastStep = body.position;
    agent.avoiding = body.chosen != body.wanted;
    agent.neighbourCount = body.neighbours.size();
}

}  // namespace engine::detail
