/*
 * Moves a walker along a corridor of mesh polygons, by default one step a frame. `UpdateMovement`
 * asks for a path when one is due; `ComputeStep` then turns the corridor's next corner into a
 * velocity and a pose, and `ApplyStep` clamps that pose to the mesh and takes it. The answer to a
 * request comes later, through `OnPathComplete`, which replaces the corridor. Without a corridor
 * the wanted velocity is zero, so the walker brakes to a halt. The steering methods read corners
 * and walls that `ComputeStep` refreshes first, so its order matters.
 */
#include "engine/navigation/PathFollower.h"

#include "engine/navigation/AvoidanceAgent.h"
#include "engine/navigation/NavMeshGraph.h"
#include "engine/navigation/PathRequester.h"
#include "engine/navigation/Pathfinder.h"
#include "engine/navigation/detail/Footprint.h"
#include "engine/navigation/detail/MeshCorridor.h"
#include "engine/reflect/Reflect.h"

namespace engine {

REFLECT(PathFollower, Behaviour) {
    FIELD(radius);
    FIELD(height);
    FIELD(maxSpeed);
    FIELD(acceleration);
    FIELD(rotationSpeed);
    FIELD(slowdownTime);
    FIELD(endReachedDistance);
    FIELD(wallForce);
    FIELD(wallDistance);
    FIELD(slowWhenNotFacingTarget);
    FIELD(preventMovingBackwards);
    FIELD(funnelSimplification);
    FIELD(autoRepath);
    FIELD(repathInterval);
    FIELD(simulateMovement);
    FIELD(updatePosition);
    FIELD(updateRotation);
}

namespace {

constexpr float MAX_CLAMP_DISTANCE = 1;  // farther from the mesh than this, a step is not pulled onto it
constexpr float VEER_PER_WALL_FORCE = 0.1f;
constexpr float SPEED_WHEN_FACING_AWAY = 0.2f;
constexpr float LEAST_SPEED_TO_TURN = 0.05f;

}  // namespace

PathFollower::PathFollower() = default;
PathFollower::~PathFollower() = default;

void PathFollower::OnEnable() {
    simulatedPosition = GetTransform()->Position();
    simulatedRotation = GetTransform()->Rotation();
    lastStep = {};
    // Minus infinity makes the first repath due at once, whatever the interval.
    lastSearchTime = -Math::INFINITE;
    LinkAvoidanceAgent();
}

void PathFollower::OnDisable() { ClearPath(); }

void PathFollower::OnFrame() { UpdateMovement(Time::DeltaTime()); }

void PathFollower::UpdateMovement(float deltaTime) {
    if (IsRepathDue()) SearchPath();
    if (!simulateMovement) return;

    Vector3 nextPosition;
    Quaternion nextRotation;
    ComputeStep(deltaTime, nextPosition, nextRotation);
    ApplyStep(nextPosition, nextRotation);
}

Ref<PathRequester> PathFollower::Requester() const { return GetSceneObject()->GetOrAddComponent<PathRequester>(); }

Ref<PathRequester> PathFollower::ExistingRequester() const { return knownRequester.Of(*this); }

Ref<AvoidanceAgent> PathFollower::LinkAvoidanceAgent() {
    Ref<AvoidanceAgent> agent = knownAvoidanceAgent.Of(*this);
    if (!agent) return {};
    // The link and both sizes are written again at every step, so a radius or height set on the
    // agent itself does not last. A disabled agent is still linked, but the caller gets null and
    // steers without it.
    agent->follower = this;
    agent->radius = radius;
    agent->height = height;
    return agent->IsActiveAndEnabled() ? agent : nullptr;
}

Vector3 PathFollower::Position() const { return updatePosition ? GetTransform()->Position() : simulatedPosition; }

Quaternion PathFollower::Rotation() const { return updateRotation ? GetTransform()->Rotation() : simulatedRotation; }

void PathFollower::PlaceAt(Vector3 position) {
    // Stored in both modes, so that turning `updatePosition` off goes on from where the follower
    // last put itself.
    simulatedPosition = position;
    if (updatePosition) GetTransform()->SetPosition(position);
}

void PathFollower::SetRotation(Quaternion value) {
    simulatedRotation = value;
    if (updateRotation) GetTransform()->SetRotation(value);
}

Vector3 PathFollower::Velocity() const { return lastDeltaTime > 0 ? lastStep / lastDeltaTime : Vector3::ZERO; }

void PathFollower::SetDestination(Vector3 value) {
    destination = value;
    if (!detail::IsFinite(destination)) ClearPath();
}

bool PathFollower::IsRepathDue() const {
    // A waiting request holds back the next one. `StartPath` would cancel it, and with a short
    // interval and a long queue no answer might ever arrive.
    if (!autoRepath || !detail::IsFinite(destination) || IsPathPending()) return false;
    return Time::Now() - lastSearchTime >= repathInterval;
}

void PathFollower::SearchPath() {
    if (!detail::IsFinite(destination)) return;
    // The interval counts from the asking, not from the answer.
    lastSearchTime = Time::Now();
    const Ref<PathRequester> requester = Requester();
    PathRequest request = requester->MakeRequest(Position(), destination);
    request.acceptPartial = true;
    requester->StartPath(request, {this, &PathFollower::OnPathComplete});
}

bool PathFollower::IsPathPending() const {
    const Ref<PathRequester> existing = ExistingRequester();
    return existing && !existing->IsDone();
}

void PathFollower::OnPathComplete(Ref<NavPath> path) {
    // The old corridor goes even when the answer is a failure, so a failed search stops the walker
    // instead of leaving it on an outdated path. A failed path is empty, hence the return before
    // `First`.
    corridor.reset();
    if (path->HasFailed()) return;
    const Ref<NavGraph> graph = Pathfinder::Active()->GraphAt(path->nodes.First().graphSlot);
    corridor = std::make_unique<detail::MeshCorridor>(*path, As<NavMeshGraph>(graph), Requester()->tags);
    UpdateSteeringTarget();
}

void PathFollower::ClearPath() {
    // Asking `IsPathPending` first keeps `Requester` from adding a component merely to cancel
    // nothing.
    if (IsPathPending()) Requester()->CancelRequest();
    corridor.reset();
    // Stops dead: the acceleration limit does not apply here.
    velocity2D = {};
}

bool PathFollower::IsPathBroken() const { return corridor && corridor->IsBroken(); }

float PathFollower::RemainingDistance() const {
    return corridor ? corridor->RemainingDistance(Position()) : Math::INFINITE;
}

Vector3 PathFollower::SteeringTarget() const { return corridor ? corridor->NextCorner() : Position(); }

void PathFollower::UpdateSteeringTarget() {
    if (corridor) corridor->UpdateCorners(Position(), funnelSimplification);
}

// Although the pose is not taken, the call changes state: `velocity2D` moves on, so calling it
// twice for one frame accelerates twice.
void PathFollower::ComputeStep(float deltaTime, Vector3& nextPosition, Quaternion& nextRotation) {
    nextPosition = Position();
    nextRotation = Rotation();
    lastDeltaTime = deltaTime;
    // With no time passed the present pose is the answer, and `Velocity` reads zero because it
    // checks `lastDeltaTime`.
    if (deltaTime <= 0) return;

    if (corridor) UpdateSteeringTarget();
    const Ref<AvoidanceAgent> agent = LinkAvoidanceAgent();
    LookForWalls(agent);

    // An acceleration of 5 over 0.02 seconds changes the velocity by at most 0.1. Zero or less
    // lifts the limit, and the wanted velocity is reached at once.
    const float speedChange = acceleration > 0 ? acceleration * deltaTime : Math::INFINITE;
    velocity2D = Vector2::MoveTowards(velocity2D, WantedVelocity(), speedChange);
    nextRotation = TurnedTowards(velocity2D, deltaTime);
    nextPosition += StepOffset(agent, deltaTime);
}

void PathFollower::LookForWalls(const Ref<AvoidanceAgent>& agent) {
    const float veerRange = wallForce > 0 ? wallDistance : 0;
    // The agent needs walls as far off as it can get within its time horizon: at speed 1 and a
    // horizon of 2 seconds that is 2 units, even if veering looks only 1 unit far. The extra walls
    // do not disturb `VeerFromWalls`, where the push has faded to zero at `wallDistance`.
    const float range = Math::Max(veerRange, agent ? maxSpeed * agent->obstacleTimeHorizon : 0);
    walls.clear();
    if (corridor && range > 0) corridor->CollectWalls(range, walls);
    if (agent) agent->walls = walls;
}

Vector2 PathFollower::WantedVelocity() const {
    if (!corridor || ReachedEndOfPath()) return {};
    const float brakingDistance = maxSpeed * slowdownTime;
    // Speed that falls with the square root of the distance means even braking. At speed 1 and a
    // slowdown of 0.5 seconds, braking starts 0.5 units before the end, and with 0.125 left the
    // pace is the root of 0.25, half speed.
    const float pace = brakingDistance > 0 ? Math::Sqrt(Math::Clamp01(RemainingDistance() / brakingDistance)) : 1;
    const Vector2 heading = (SteeringTarget() - Position()).XZ().Normalized();
    // Normalizing the sum lets walls bend the heading without changing the speed.
    return (heading + VeerFromWalls(heading)).Normalized() * (maxSpeed * pace);
}

// Only ever sideways, and less and less towards the next corner: that lies on a wall, and so may the goal.
Vector2 PathFollower::VeerFromWalls(Vector2 heading) const {
    if (wallDistance <= 0) return {};
    const Vector2 position = Position().XZ();
    const Vector2 left = Vector2::Perpendicular(heading);
    float pushLeft = 0;
    float pushRight = 0;
    for (const WallSegment& wall : walls) {
        const Vector2 away = position - wall.ClosestPointTo(position);
        const float push = Vector2::Dot(away.Normalized(), left) * Math::Clamp01(1 - away.Magnitude() / wallDistance);
        // Only the strongest push on each side counts, so a wall made of many short segments
        // pushes no harder than a single one, and equal walls on both sides cancel out. A wall
        // 0.25 units straight to one side, with a `wallDistance` of 1, pushes 0.75; a force of 3
        // makes that a veer of 0.225 against a heading of length 1.
        pushLeft = Math::Max(pushLeft, push);
        pushRight = Math::Max(pushRight, -push);
    }
    const float fading = Math::Clamp01(detail::GroundDistance(Position(), SteeringTarget()) / wallDistance);
    return left * ((pushLeft - pushRight) * wallForce * VEER_PER_WALL_FORCE * fading);
}

Vector2 PathFollower::LimitedByFacing(Vector2 velocity) const {
    if (!slowWhenNotFacingTarget) return velocity;
    const Vector2 forward = (Rotation() * Vector3::FORWARD).XZ().Normalized();
    const float alignment = Vector2::Dot(forward, velocity.Normalized());
    // Takes out just the backward part and keeps the sideways one. `alignment` still holds the
    // angle from before, so the slowdown below applies in full.
    if (preventMovingBackwards && alignment < 0) velocity -= forward * Vector2::Dot(forward, velocity);
    // Full speed is reached at an alignment of 0.5, 60 degrees off. Moving straight sideways, at
    // 0, gives 0.6 of the speed, and -0.5 gives 0.2.
    return velocity * Math::Lerp(SPEED_WHEN_FACING_AWAY, 1, alignment + 0.5f);
}

Vector3 PathFollower::StepOffset(const Ref<AvoidanceAgent>& agent, float deltaTime) const {
    const Vector3 velocity = Vector3::FromXZ(LimitedByFacing(velocity2D));
    // How far the present heading may be kept, so that a long step does not carry past the end.
    const float reach = corridor ? RemainingDistance() : maxSpeed;
    if (!agent) return Vector3::ClampMagnitude(velocity * deltaTime, reach);

    // The target lies straight along the present heading, not at the goal, because the corridor
    // may bend before it. It must be set before the agent is asked for its movement.
    agent->SetTarget(Position() + velocity.Normalized() * reach, velocity.Magnitude(), maxSpeed);
    return agent->CalculateMovementDelta(Position(), deltaTime);
}

Quaternion PathFollower::TurnedTowards(Vector2 direction, float deltaTime) const {
    // A velocity near zero has no dependable direction, so the walker keeps its facing instead of
    // twitching as it stops.
    if (direction.Magnitude() < LEAST_SPEED_TO_TURN) return Rotation();
    const Quaternion facing = Quaternion::LookRotation(Vector3::FromXZ(direction));
    return Quaternion::RotateTowards(Rotation(), facing, rotationSpeed * deltaTime);
}

// A follower that stands still is left where it is, even inside a cut of its own.
void PathFollower::ApplyStep(Vector3 nextPosition, Quaternion nextRotation) {
    bool positionChanged = false;
    // Committing the unchanged position is not idle: it sets `lastStep` to zero, and with it
    // `Velocity`.
    CommitPosition(nextPosition == Position() ? Position() : ClampToNavmesh(nextPosition, positionChanged));
    SetRotation(nextRotation);
}

void PathFollower::CommitPosition(Vector3 position) {
    // Measured after clamping and before `PlaceAt` changes `Position`, so `Velocity` tells how far
    // the walker really got.
    lastStep = position - Position();
    if (lastStep != Vector3::ZERO) PlaceAt(position);
}

void PathFollower::Move(Vector3 offset) {
    bool positionChanged = false;
    // `lastStep` is left alone, so a shove does not show up in `Velocity`.
    PlaceAt(ClampToNavmesh(Position() + offset, positionChanged));
}

void PathFollower::Teleport(Vector3 position, bool clearPath) {
    if (clearPath) ClearPath();
    PlaceAt(ClampPositionToGraph(position));
    // Otherwise `Velocity` would go on reporting the step made before the jump.
    lastStep = {};
}

NearestNode PathFollower::NearestGround(Vector3 position, float maxDistance) const {
    const Ref<Pathfinder> pathfinder = Pathfinder::Active();
    if (!pathfinder) return {};
    NodeConstraint constraint = Requester()->MakeConstraint();
    constraint.maxDistance = maxDistance;
    for (const Ref<NavGraph>& graph : pathfinder->Graphs().Items()) {
        // Graphs of other kinds are masked out, so that ground found here is always on a
        // navigation mesh.
        if (!Is<NavMeshGraph>(graph)) constraint.graphs &= ~GraphMaskOf(graph->slot);
    }
    return pathfinder->GetNearest(position, constraint);
}

Vector3 PathFollower::ClampToNavmesh(Vector3 position, bool& positionChanged) {
    // The corridor has the first say. If it gives no position, the nearest ground within
    // `MAX_CLAMP_DISTANCE` is used, and failing that the step stands as asked.
    std::optional<Vector3> clamped = corridor ? corridor->MoveTowards(position) : std::nullopt;
    if (!clamped) {
        const NearestNode nearest = NearestGround(position, MAX_CLAMP_DISTANCE);
        clamped = nearest ? nearest.position : position;
    }
    // Only the height is given back; x and z stay clamped to the mesh.
    if (!groundSnapEnabled) clamped->y = position.y;
    positionChanged = *clamped != position;
    return *clamped;
}

Vector3 PathFollower::ClampPositionToGraph(Vector3 position) {
    // Unlike a step, this has no distance limit: a position far off the mesh is still pulled onto
    // it. With snapping off, the empty result lets the position through unchanged.
    const NearestNode nearest = groundSnapEnabled ? NearestGround(position, Math::INFINITE) : NearestNode();
    return nearest ? nearest.position : position;
}

}  // namespace engine
