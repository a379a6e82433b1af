/*
 * Starts, resumes and ends the walks of one bound movable, while moveMethod holds the step that
 * carries it along each frame. The StartPath overloads funnel into two, one taking a movement type
 * and one a graph mask, which clear the old walk, record the request and ask for a path. A walk
 * ends through OnReachedDestination, OnReachFailure or ForceStop, and the first two allow for a
 * finish callback that begins another walk. Init has to bind a movable before a walk is started,
 * since a start reads its position at once.
 */
#include "game/navigation/movement/MovementComponent.h"

#include "engine/reflect/Reflect.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/navigation/graphs/NavigationGraphMaskUtils.h"
#include "game/navigation/movement/IMovable.h"
#include "game/navigation/movement/MovementSystem.h"
#include "game/progression/GlobalEventsSystem.h"
#include "game/town/NPCLifeSimulatorData.h"

namespace hollowmere {

REFLECT_ENUM(MovementType);
REFLECT_ENUM(MovementComponent::Status);
REFLECT_ENUM(MovementComponent::CompletionState);
REFLECT_ENUM(MovementComponent::StartPathResult);
REFLECT_ENUM(MovementComponent::DestinationType);

REFLECT(MovementData, Object) {
    FIELD(worldPath);
    FIELD(transitionWorldId);
    FIELD(lastPointTransitToNextMovementData);
    FIELD(graphNodesStart);
    FIELD(graphNodesEnd);
}

// The callbacks, the seeker, the whole path and the leg settings are not among these fields, so a
// walk restored from them lacks those. Init rebuilds moveMethod for a moving walk, and the owner
// has to call SetCallbacks again.
REFLECT(MovementComponent, Object) {
    FIELD(movementData);
    FIELD(destinationType);
    FIELD(status);
    FIELD(completionState);
    FIELD(currentMovementDataIndex);
    FIELD(currentPathTargetIndex);
    FIELD(startPos);
    FIELD(endPos);
    FIELD(endDockPointData);
    FIELD(targetPointOfInterest);
    FIELD(startWorldId);
    FIELD(endWorldId);
    FIELD(currentWorldId);
    FIELD(speed);
    FIELD(movementType);
    FIELD(onPathCompleteEvent);
    FIELD(graphMask);
    FIELD(useVectorPathAsSource);
    FIELD(isPaused);
    FIELD(teleportToDestinationAtPathEnd);
    FIELD(useGraphAnchor);
    FIELD(graphAnchor);
    FIELD(currentPathTarget);
    FIELD(currentMovementData);
    FIELD(movementDataCount);
    FIELD(partialPathCount);
    FIELD(prevDirection);
    FIELD(pathRequestId);
}

// Defined outside the class because the struct is still incomplete within its own body.
// GDGraphLegs falls back to Default as long as no settings were given.
const MovementComponent::GDGraphLegSettings MovementComponent::GDGraphLegSettings::Default{10, 3, true};
const MovementComponent::GDGraphLegSettings MovementComponent::GDGraphLegSettings::WalkOnly{0, 0, false};

namespace {

float HorizontalSqrDistance(Vector3 a, Vector3 b) { return (a - b).WithY(0).SqrMagnitude(); }

// The distance on the ground from a point to a segment; a segment of no length is measured to its start.
float HorizontalDistanceToSegment(Vector3 point, Vector3 from, Vector3 to) {
    const Vector2 p = point.XZ();
    const Vector2 a = from.XZ();
    const Vector2 segment = to.XZ() - a;
    const float lengthSqr = segment.SqrMagnitude();
    // Leaving here also avoids a division by zero below. FindGraphAnchor passes such a segment
    // when the walk is still heading for waypoint 0.
    if (lengthSqr <= 0) return Vector2::Distance(p, a);
    // The clamp keeps the nearest point between the two ends. With a segment from (0, 0) to (10,
    // 0) and a point at (12, 3), 120 / 100 gives 1.2, which becomes 1, so the distance is measured
    // to (10, 0) and is about 3.6.
    const float t = Math::Clamp01(Vector2::Dot(p - a, segment) / lengthSqr);
    return Vector2::Distance(p, a + segment * t);
}

}  // namespace

// A moving walk already has its legs, so it only needs its step method and its place among the
// walkers. An idle component is just bound.
void MovementComponent::Init(Ref<IMovable> movableObject) {
    assignedMovableObject = movableObject;
    if (status == Status::Moving) {
        UpdatePathData();
        JoinMovementSystem();
    } else if (status == Status::PathBuilding) {
        // The new number makes an answer to the earlier request stale; the path is then asked for
        // again from the stored request.
        ++pathRequestId;
        if (StartPathCalculation() == PathCalculation::CannotStart) OnReachFailure();
    }
}

// Drops the owner's callbacks only. Status, legs and the binding stay as they are, so a later Init
// can pick the walk up again.
void MovementComponent::DeInit() {
    onStartAction = nullptr;
    onFinishAction = nullptr;
    onDirectionChange = nullptr;
    onPathLengthReady = nullptr;
}

void MovementComponent::SetCallbacks(SpeedCallback onStart, FinishCallback onFinish, DirectionCallback onDirection) {
    onStartAction = std::move(onStart);
    onFinishAction = std::move(onFinish);
    onDirectionChange = std::move(onDirection);
    // A walk resumed by Init is already moving before the owner has set its callbacks, so the
    // start is reported here, or the owner would not hear of it.
    if (status == Status::Moving && onStartAction) onStartAction(speed);
}

// In these modes the walk ends precisely on endPos: arrival at the last waypoint is checked with
// the fine tolerance, and OnReachedDestination then puts the movable on the spot.
bool MovementComponent::UsesExactRequestedDestination() const {
    return movementType == MovementType::Direct || movementType == MovementType::GDGraph;
}

bool MovementComponent::IsOnFinalDestinationWaypoint() const {
    // The check for no legs has to come first, because Last() below needs at least one.
    if (movementData.IsEmpty() || currentMovementDataIndex != movementData.Count() - 1) return false;
    return currentPathTargetIndex == movementData.Last()->worldPath.Count() - 1;
}

std::string MovementComponent::ObjectId() const {
    return assignedMovableObject ? assignedMovableObject->MovableObjectId() : std::string();
}

// Direct and GDGraph ignore height and allow about 0.001 on the ground; other types allow 0.1 in
// all three dimensions. A movable 0.05 away has therefore arrived for Recast but still has to walk
// for GDGraph.
bool MovementComponent::IsAtDestination(Vector3 destination, MovementType type) const {
    const Vector3 position = assignedMovableObject->MovablePosition();
    if (type == MovementType::Direct || type == MovementType::GDGraph) {
        return HorizontalSqrDistance(position, destination) <= EXACT_DEST_OFFSET_SQR;
    }
    return (position - destination).SqrMagnitude() < TARGET_OFFSET_SQR;
}

// The finish callback means that the request is over, not that it succeeded: it also runs, before
// this returns, when the start is refused or no calculation can begin. The two early returns leave
// a walk already under way untouched.
MovementComponent::StartPathResult MovementComponent::StartPath(
    Vector3 endPosition, std::string startWorld, std::string destinationWorldId, MovementType type, float walkSpeed,
    std::string completeEvent, FinishCallback onFinish, Ref<PathRequester> customSeeker, DestinationType destination) {
    if (IsAtDestination(endPosition, type)) {
        if (onFinish) onFinish();
        return StartPathResult::AlreadyAtDestinationPoint;
    }
    if (type == MovementType::None || type == MovementType::WorldZone) {
        Log::Error("MC: [{0}] cannot start path with movement type [{1}]", ObjectId(), type);
        if (onFinish) onFinish();
        return StartPathResult::IncorrectMovementType;
    }

    // Has to be read before anything is reset: FindGraphAnchor looks at the old walk's
    // movementType, legs and indices, and PrepareNewWalk clears the legs and sets the indices to
    // 0.
    const std::optional<Vector3> anchor = type == MovementType::GDGraph ? FindGraphAnchor() : std::nullopt;
    completionState = CompletionState::None;
    PrepareNewWalk();

    // Set after PrepareNewWalk, which turns useGraphAnchor off.
    useGraphAnchor = anchor.has_value();
    graphAnchor = anchor.value_or(Vector3::ZERO);
    startPos = assignedMovableObject->MovablePosition();
    endPos = endPosition;
    endWorldId = std::move(destinationWorldId);
    movementType = type;
    // Copied here first, because the next line moves the string away.
    startWorldId = startWorld;
    currentWorldId = std::move(startWorld);
    speed = walkSpeed;
    onPathCompleteEvent = std::move(completeEvent);
    onFinishPath = std::move(onFinish);
    seeker = customSeeker;
    destinationType = destination;

    // OnReachFailure runs the callbacks and sets the Fail state, so the caller gets the bad result
    // only after they have run.
    if (StartPathCalculation() == PathCalculation::CannotStart) {
        OnReachFailure();
        return StartPathResult::FailedToFindPath;
    }
    assignedMovableObject->OnPathStart();
    return StartPathResult::Started;
}

MovementComponent::StartPathResult MovementComponent::StartPath(Vector3 endPosition,
                                                                Ref<DockPointData::Baked> dockPoint,
                                                                std::string startWorld, std::string destinationWorldId,
                                                                MovementType type, float walkSpeed,
                                                                std::string completeEvent, FinishCallback onFinish,
                                                                Ref<PathRequester> customSeeker) {
    const StartPathResult result =
        StartPath(endPosition, std::move(startWorld), std::move(destinationWorldId), type, walkSpeed,
                  std::move(completeEvent), std::move(onFinish), customSeeker, DestinationType::DockPoint);
    // Stored only for a walk that started, so a refused request does not replace the dock point of
    // the walk it left running.
    if (result == StartPathResult::Started) endDockPointData = dockPoint;
    return result;
}

MovementComponent::StartPathResult MovementComponent::StartPath(Ref<NPCPointOfInterestData> targetPoint,
                                                                float walkSpeed) {
    const Ref<GDPointData> point = targetPoint ? targetPoint->GetGDPointData() : nullptr;
    // Without a point nothing is touched and no callback runs; the result is the only sign of the
    // refusal.
    if (!point) return StartPathResult::IncorrectMovementType;

    // The point's scene serves as both start and destination world, so this overload asks for a
    // walk inside one world.
    const std::string scene = point->GameSceneDataId();
    const StartPathResult result = StartPath(point->Position(), scene, scene, MovementType::GDGraph, walkSpeed, {}, {},
                                             {}, DestinationType::PointOfInterest);
    if (result == StartPathResult::Started) targetPointOfInterest = targetPoint;
    return result;
}

// The world zone counterpart of the general overload, with one world for start and end. It looks
// for no graph anchor, so the order of the assignments around PrepareNewWalk is free here as long
// as PrepareNewWalk does not reset the field.
MovementComponent::StartPathResult MovementComponent::StartPath(Vector3 endPosition, GraphMask mask,
                                                                std::string startWorld, float walkSpeed,
                                                                std::string completeEvent, FinishCallback onFinish,
                                                                DestinationType destination) {
    if (IsAtDestination(endPosition, MovementType::WorldZone)) {
        if (onFinish) onFinish();
        return StartPathResult::AlreadyAtDestinationPoint;
    }
    completionState = CompletionState::None;
    destinationType = destination;
    graphMask = mask;
    movementType = MovementType::WorldZone;
    PrepareNewWalk();

    startPos = assignedMovableObject->MovablePosition();
    startWorldId = startWorld;
    // Both copies are taken before the string is moved into currentWorldId.
    endWorldId = startWorld;
    currentWorldId = std::move(startWorld);
    endPos = endPosition;
    speed = walkSpeed;
    onPathCompleteEvent = std::move(completeEvent);
    onFinishPath = std::move(onFinish);

    if (StartPathCalculation() == PathCalculation::CannotStart) {
        OnReachFailure();
        return StartPathResult::FailedToFindPath;
    }
    assignedMovableObject->OnPathStart();
    return StartPathResult::Started;
}

MovementComponent::StartPathResult MovementComponent::StartPath(Vector3 endPosition, Graph graph,
                                                                std::string startWorld, float walkSpeed,
                                                                std::string completeEvent, FinishCallback onFinish,
                                                                DestinationType destination) {
    // A single graph is turned into a mask, so both forms share one implementation.
    return StartPath(endPosition, NavigationGraphMaskUtils::ToGraphMask(graph), std::move(startWorld), walkSpeed,
                     std::move(completeEvent), std::move(onFinish), destination);
}

MovementComponent::StartPathResult MovementComponent::StartPath(Vector3 endPosition,
                                                                Ref<DockPointData::Baked> dockPoint, GraphMask mask,
                                                                std::string startWorld, float walkSpeed,
                                                                std::string completeEvent, FinishCallback onFinish) {
    const StartPathResult result = StartPath(endPosition, mask, std::move(startWorld), walkSpeed,
                                             std::move(completeEvent), std::move(onFinish), DestinationType::DockPoint);
    if (result == StartPathResult::Started) endDockPointData = dockPoint;
    return result;
}

MovementComponent::StartPathResult MovementComponent::StartPath(Vector3 endPosition,
                                                                Ref<DockPointData::Baked> dockPoint, Graph graph,
                                                                std::string startWorld, float walkSpeed,
                                                                std::string completeEvent, FinishCallback onFinish) {
    return StartPath(endPosition, dockPoint, NavigationGraphMaskUtils::ToGraphMask(graph), std::move(startWorld),
                     walkSpeed, std::move(completeEvent), std::move(onFinish));
}

// Wipes the route of the previous walk but keeps the request fields, which the caller fills in.
// Raising pathRequestId makes late answers for the old walk stale, and leaving the movement system
// stops the stepping until the new path is ready.
void MovementComponent::PrepareNewWalk() {
    ++pathRequestId;
    LeaveMovementSystem();
    moveMethod = nullptr;
    currentMovementDataIndex = 0;
    currentPathTargetIndex = 0;
    partialPathCount = 0;
    teleportToDestinationAtPathEnd = false;
    useGraphAnchor = false;
    useVectorPathAsSource = false;
    movementData.Clear();
}

// Finds the graph node that a replaced GDGraph walk was heading for, so that the new walk can set
// out from it. Legs are kept when a walk ends, so a finished or stopped walk can supply an anchor
// too. Nothing is returned if the movable is no longer on its route.
std::optional<Vector3> MovementComponent::FindGraphAnchor() const {
    const bool onGDRoute = movementType == MovementType::GDGraph && !useVectorPathAsSource;
    if (!onGDRoute || currentMovementDataIndex < 0 || currentMovementDataIndex >= movementData.Count()) return {};

    const Ref<MovementData>& leg = movementData[currentMovementDataIndex];
    const int pointCount = leg->worldPath.Count();
    // The graph nodes fill the half-open range from graphNodesStart to graphNodesEnd; points
    // outside it are not nodes. An empty range or one that overruns the path gives no anchor.
    const bool hasGraphNodes = leg->graphNodesStart < leg->graphNodesEnd && leg->graphNodesEnd <= pointCount;
    const int target = currentPathTargetIndex;
    if (!hasGraphNodes || target < 0 || target >= pointCount) return {};

    // The segment being walked runs from the previous waypoint to the target. For target 0 both
    // ends are the same point.
    const Vector3 from = leg->worldPath[std::max(target - 1, 0)];
    const Vector3 position = assignedMovableObject->MovablePosition();
    if (HorizontalDistanceToSegment(position, from, leg->worldPath[target]) > GRAPH_ANCHOR_ROUTE_TOLERANCE) return {};
    // The clamp turns a target outside the nodes into the nearest node by index. With nodes 1 to 3
    // (start 1, end 4) in a path of five points, target 4 gives node 3 and target 0 gives node 1.
    return leg->worldPath[std::clamp(target, leg->graphNodesStart, leg->graphNodesEnd - 1)];
}

void MovementComponent::JoinMovementSystem() { MovementSystem::AddMovingObject(this); }

void MovementComponent::LeaveMovementSystem() { MovementSystem::RemoveMovingObject(this); }

// The caller must have set status to None beforehand, because the check at the end takes any other
// status as proof that a callback started a new walk.
void MovementComponent::FinishCallbacks() {
    if (onFinishAction) onFinishAction();
    OnMovementStopped();
    // Called through a copy, since the callback may start a walk and so replace onFinishPath while
    // it is still running.
    const FinishCallback onFinish = onFinishPath;
    if (onFinish) onFinish();
    // A callback that started another walk keeps that walk's own callback and its place among the walkers.
    if (status == Status::None) {
        onFinishPath = nullptr;
        LeaveMovementSystem();
    }
}

// The position and the Success state are settled before any callback runs, so callbacks see a
// finished walk.
void MovementComponent::OnReachedDestination() {
    if (UsesExactRequestedDestination()) {
        const Vector3 before = assignedMovableObject->MovablePosition();
        assignedMovableObject->SetMovablePositionWithoutDirectionChange(endPos);
        // Reading the flag also clears it, so the jump is reported once and does not carry over to
        // the next walk.
        if (std::exchange(teleportToDestinationAtPathEnd, false)) {
            assignedMovableObject->OnTeleportToTransitPoint(before, endPos);
        }
    }
    useVectorPathAsSource = false;
    status = Status::None;
    completionState = CompletionState::Success;

    // Worked out before the callbacks, as one of them may start a walk with another destination
    // type or dock point.
    const bool toDockPoint = destinationType == DestinationType::DockPoint && endDockPointData;
    const Vector2 dockFacing =
        toDockPoint ? DirectionExtensions::ConvertToVector2XZ(endDockPointData->GetDirection()).Normalized()
                    : Vector2();
    const Ref<IMovable> movable = assignedMovableObject.Get();
    FinishCallbacks();

    // The dock facing is applied after the finish callbacks and before OnPathComplete, so the
    // movable already faces the right way when it is told.
    if (toDockPoint) {
        movable->SetMovableDirection(dockFacing);
        if (onDirectionChange) onDirectionChange(dockFacing);
    }
    movable->OnPathComplete(this);
    GlobalEventsSystem::FireTrigger(GlobalEventsSystem::Event::Type::WgoGoToFinished, movable->MovableObjectId());
}

// Can run without a movable, unlike a successful arrival, hence the check before OnPathComplete.
void MovementComponent::OnReachFailure() {
    useVectorPathAsSource = false;
    teleportToDestinationAtPathEnd = false;
    status = Status::None;
    completionState = CompletionState::Fail;
    // Dropped here so that a length callback meant for the failed path does not fire for a later
    // one.
    onPathLengthReady = nullptr;
    const Ref<IMovable> movable = assignedMovableObject.Get();
    FinishCallbacks();
    Log::Error("MC: [{0}] cannot reach destination: requested [{1}] from [{2}] type [{3}] in graph mask: [{4}]",
               ObjectId(), endPos, startPos, movementType, graphMask);
    if (movable) movable->OnPathComplete(this);
}

// The walk's own onFinishPath is dropped without being called, while onFinishAction and
// OnMovementStopped still run. They run before status changes, so they see the old status.
void MovementComponent::ForceStop() {
    if (onFinishAction) onFinishAction();
    OnMovementStopped();
    onFinishPath = nullptr;
    onPathLengthReady = nullptr;
    teleportToDestinationAtPathEnd = false;
    status = Status::None;
    completionState = CompletionState::Canceled;
    LeaveMovementSystem();
    if (assignedMovableObject) assignedMovableObject->OnPathComplete(this);
}

// Only reports; ending the walk is left to OnReachFailure. Direct and None share the default
// message.
void MovementComponent::LogCalculationError() const {
    switch (movementType) {
        case MovementType::Recast:
            Log::Error("MC: Cannot calculate recast graph path for [" + ObjectId() + "]");
            return;
        case MovementType::GDGraph:
            Log::Error("MC: Cannot calculate gd point graph path for [{0}] from [{1}] to [{2}]", ObjectId(), startPos,
                       endPos);
            return;
        case MovementType::WorldZone:
            Log::Error("MC: Cannot calculate world zone path for [{0}] in graph mask: [{1}]", ObjectId(), graphMask);
            return;
        default: Log::Error("MC: Wrong path calculation for type [{0}]", movementType);
    }
}

void MovementComponent::Update(float deltaTime) {
    // A paused walk keeps its place on the list and its steps do nothing, so the paused time is
    // not made up afterwards. The moveMethod check covers a moving walk whose saved legs were
    // unusable.
    if (isPaused || status != Status::Moving || !moveMethod) return;
    // A thing that is gone cannot be walked; its walk waits, off the list, until something binds it again.
    if (!assignedMovableObject) {
        LeaveMovementSystem();
        return;
    }
    moveMethod(deltaTime);
}

}  // namespace hollowmere
