/*
 * Turns a walk's movementType into a path and the path into legs the mover can step along. Direct
 * starts moving at once, while the other three types set PathBuilding, ask for a path and go on
 * only when the callback brings an answer. That answer passes one gate, is judged by the rules for
 * its kind of path, and ends in a walk, a teleport or a failure. Every walk that starts goes
 * through UpdatePathData and JoinMovementSystem, with startPos, endPos, wholePath and movementData
 * as the shared state, so these must be settled before the legs are built.
 */
#include "engine/navigation/Pathfinder.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/navigation/graphs/GDPointGraph.h"
#include "game/navigation/graphs/GlobalNavigationManager.h"
#include "game/navigation/graphs/GraphHelper.h"
#include "game/navigation/graphs/SceneGraphsData.h"
#include "game/navigation/movement/IMovable.h"
#include "game/navigation/movement/MovementComponent.h"
#include "game/navigation/movement/MovementSystem.h"

// How a walk finds its way: the path asked of the navigation mesh, the point graph or the world zones, and the legs
// laid out along what comes back.

namespace hollowmere {

namespace {

// Height is dropped first, so points (0, 0, 0) and (3, 10, 4) are 5 apart.
float HorizontalDistance(Vector3 a, Vector3 b) { return (a - b).WithY(0).Magnitude(); }

// Gives null for a node whose point is not a GDPointNode; callers treat such a node as a plain
// path point.
Ref<GDPointData> PointOfNode(const NavNode& node) {
    const Ref<GDPointNode> gdNode = As<GDPointNode>(node.point);
    return gdNode ? gdNode->GdPointData() : nullptr;
}

bool IsArrivalThroughTransit(const Ref<GDPointData>& previous, const Ref<GDPointData>& point) {
    return previous && previous->IsTransitPoint() && previous->TransitToGdPointId() == point->Id();
}

Ref<SceneGraphsData> SceneGraphs() {
    const Ref<GraphHelper> helper = GraphHelper::Instance();
    return helper ? helper->GetSceneGraphsData() : nullptr;
}

}  // namespace

// Started means that the walk is either already moving (Direct) or waiting for its path. None, and
// any value without a case, falls through to the logged error.
MovementComponent::PathCalculation MovementComponent::StartPathCalculation() {
    switch (movementType) {
        case MovementType::Direct: StartDirectMovement(); return PathCalculation::Started;
        case MovementType::Recast: return StartRecastCalculation();
        case MovementType::GDGraph: return StartGDGraphCalculation();
        case MovementType::WorldZone: return StartWorldZoneCalculation();
        case MovementType::None: break;
    }
    LogCalculationError();
    return PathCalculation::CannotStart;
}

void MovementComponent::StartDirectMovement() {
    status = Status::Moving;
    UpdatePathData();
    // The exchange empties the member before the call, so a length is reported once per request
    // and a callback that sets a new one does not have it wiped afterwards.
    if (const LengthCallback lengthReady = std::exchange(onPathLengthReady, nullptr)) {
        lengthReady(Vector3::Distance(startPos, endPos));
    }
    if (onStartAction) onStartAction(speed);
    OnMovementStarted(speed);
    JoinMovementSystem();
}

// Uses the first graph listed for the start scene; with none, slot stays -1 and the walk cannot
// start. Reachability is tested before the request, so a hopeless walk is turned down here instead
// of in the callback.
MovementComponent::PathCalculation MovementComponent::StartRecastCalculation() {
    const Ref<SceneGraphsData> table = SceneGraphs();
    const List<int> slots = table ? table->GetRecastGraphIndexByWorldId(startWorldId) : List<int>();
    const Ref<Pathfinder> pathfinder = Pathfinder::Active();
    const Ref<GlobalNavigationManager> navigation = GlobalNavigationManager::Instance();
    const int slot = slots.IsEmpty() ? -1 : slots[0];
    const Ref<NavGraph> graph = pathfinder && slot >= 0 ? pathfinder->GraphAt(slot) : nullptr;
    if (!graph || !navigation) {
        onPathLengthReady = nullptr;
        return PathCalculation::CannotStart;
    }

    const NearestNode from = graph->GetNearest(startPos, {.walkableOnly = false});
    const NearestNode to = graph->GetNearest(endPos, {.walkableOnly = false});
    if (!from || !to || !graph->IsPathPossible(from.node, to.node)) {
        LogCalculationError();
        onPathLengthReady = nullptr;
        return PathCalculation::CannotStart;
    }

    // The status has to be set before the request goes out: an answer is accepted only in
    // PathBuilding, so one that came during the call would otherwise be lost.
    status = Status::PathBuilding;
    wholePath = New<NavPath>();
    useVectorPathAsSource = true;
    // Captured by value, this is the number current at the time of asking. If pathRequestId has
    // changed when the answer arrives, the answer belongs to an abandoned request.
    const std::uint32_t requestId = pathRequestId;
    const auto onPath = [this, requestId](Ref<NavPath> path) { OnPathCalculatedIfCurrent(requestId, path); };
    navigation->CalculatePath(static_cast<Graph>(slot), startPos, endPos, {this, onPath});
    return PathCalculation::Started;
}

MovementComponent::PathCalculation MovementComponent::StartGDGraphCalculation() {
    const Ref<Pathfinder> pathfinder = Pathfinder::Active();
    const Ref<SceneGraphsData> table = SceneGraphs();
    if (!pathfinder || !table) return PathCalculation::CannotStart;

    status = Status::PathBuilding;
    wholePath = New<NavPath>();
    useVectorPathAsSource = false;
    const std::uint32_t requestId = pathRequestId;
    const auto onPath = [this, requestId](Ref<NavPath> path) { OnPathCalculatedIfCurrent(requestId, path); };
    // A partial path is accepted here, so the result may end well short of endPos.
    // OnGDPathCalculated therefore measures what remains beyond the last node.
    const PathRequest request{.start = useGraphAnchor ? graphAnchor : startPos,
                              .end = endPos,
                              .graphs = table->GDPointGraphMask(),
                              .acceptPartial = true};
    pathfinder->RequestPath(request, {this, onPath});
    return PathCalculation::Started;
}

MovementComponent::PathCalculation MovementComponent::StartWorldZoneCalculation() {
    const Ref<GlobalNavigationManager> navigation = GlobalNavigationManager::Instance();
    // Nobody answers a request over no graphs, so such a walk could never end.
    if (graphMask == NO_GRAPHS || !navigation) return PathCalculation::CannotStart;

    status = Status::PathBuilding;
    wholePath = New<NavPath>();
    useVectorPathAsSource = true;
    const std::uint32_t requestId = pathRequestId;
    const auto onPath = [this, requestId](Ref<NavPath> path) { OnPathCalculatedIfCurrent(requestId, path); };
    navigation->CalculatePath(graphMask, startPos, endPos, {this, onPath});
    return PathCalculation::Started;
}

void MovementComponent::OnPathCalculatedIfCurrent(std::uint32_t requestId, Ref<NavPath> path) {
    if (requestId != pathRequestId || status != Status::PathBuilding || !path) return;
    if (movementType == MovementType::GDGraph) {
        OnGDPathCalculated(path);
    } else {
        OnPointListPathCalculated(path);
    }
}

// Needs a complete path, unlike the point graph case. The destination moves to the path's last
// point, so the walk ends where the mesh does, not at a requested spot off it.
void MovementComponent::OnPointListPathCalculated(Ref<NavPath> path) {
    if (!path->IsComplete() || path->points.IsEmpty()) {
        LogCalculationError();
        OnReachFailure();
        return;
    }
    endPos = path->points.Last();
    wholePath = path;
    StartMovingAlongPath(path->Length());
}

void MovementComponent::OnGDPathCalculated(Ref<NavPath> path) {
    if (path->HasFailed() || path->nodes.IsEmpty()) {
        // Without a path, teleporting is allowed only when start and end share a world and the leg
        // settings permit it; every other case is a failure.
        const GDGraphLegSettings legs = GDGraphLegs();
        if (startWorldId != endWorldId || !legs.teleportOverLongLegs) {
            LogCalculationError();
            OnReachFailure();
            return;
        }
        TeleportToDestination(path->state);
        return;
    }

    float finalLeg = HorizontalDistance(path->nodes.Last().position, endPos);
    if (!TryTeleportOverFinalLeg(path, finalLeg)) {
        LogCalculationError();
        OnReachFailure();
        return;
    }
    // Must run before the legs are built, because it may move startPos, which becomes the first
    // point of the first leg. A walk that starts from an anchor skips it.
    if (!useGraphAnchor) TeleportOverStartLeg(path);
    useVectorPathAsSource = false;
    wholePath = path;
    StartMovingAlongPath(finalLeg + path->Length());
}

// Returns whether the walk may go on; finalLeg is both input and output. With a limit of 5, a rest
// of 4 is walked and kept. A rest of 8 with teleporting on sets the flag and becomes 0, so the
// reported length leaves it out, but only if the last point names the destination scene or no
// scene; otherwise the result is false.
bool MovementComponent::TryTeleportOverFinalLeg(const Ref<NavPath>& path, float& finalLeg) {
    const GDGraphLegSettings legs = GDGraphLegs();
    if (finalLeg <= legs.maxFinalLeg || !legs.teleportOverLongLegs) return true;

    const Ref<GDPointData> lastPoint = PointOfNode(path->nodes.Last());
    const bool inDestinationScene =
        lastPoint && (lastPoint->GameSceneDataId().empty() || lastPoint->GameSceneDataId() == endWorldId);
    if (!inDestinationScene) return false;
    teleportToDestinationAtPathEnd = true;
    finalLeg = 0;
    return true;
}

void MovementComponent::TeleportOverStartLeg(const Ref<NavPath>& path) {
    const GDGraphLegSettings legs = GDGraphLegs();
    const Vector3 firstNode = path->nodes.First().position;
    if (!legs.teleportOverLongLegs || HorizontalDistance(startPos, firstNode) <= legs.maxStartLeg) return;

    const Vector3 before = assignedMovableObject->MovablePosition();
    assignedMovableObject->SetMovablePositionWithoutDirectionChange(firstNode);
    assignedMovableObject->OnTeleportToTransitPoint(before, firstNode);
    startPos = firstNode;
}

// No legs are built and the mover never enters Moving here: it is put at endPos, a waiting length
// callback gets 0, and the arrival is handled at once.
void MovementComponent::TeleportToDestination(PathState state) {
    Log::Warning("MC: [{0}] no gd path to [{1}] from [{2}], state [{3}]. Teleporting", ObjectId(), endPos, startPos,
                 state);
    const Vector3 before = assignedMovableObject->MovablePosition();
    assignedMovableObject->SetMovablePositionWithoutDirectionChange(endPos);
    assignedMovableObject->OnTeleportToTransitPoint(before, endPos);
    if (const LengthCallback lengthReady = std::exchange(onPathLengthReady, nullptr)) lengthReady(0);
    OnReachedDestination();
}

// The legs come first, so the callbacks below find a walk that is already laid out and moving.
void MovementComponent::StartMovingAlongPath(float pathLength) {
    BuildLegs();
    if (const LengthCallback lengthReady = std::exchange(onPathLengthReady, nullptr)) lengthReady(pathLength);
    if (onStartAction) onStartAction(speed);
    OnMovementStarted(speed);
}

void MovementComponent::BuildLegs() {
    movementData.Clear();
    const Ref<MovementData> first = New<MovementData>();
    first->worldPath.Add(startPos);
    movementData.Add(first);

    if (useVectorPathAsSource) {
        first->worldPath.AddRange(wholePath->points);
    } else {
        BuildLegsFromNodes();
    }
    // Runs before the destination is appended, so an added destination stays outside the range. A
    // first leg of the start and three nodes gets 1 to 4, end exclusive, and the destination then
    // lands at index 4. Later legs have no start position in front and begin at 0.
    for (int i = 0; i < movementData.Count(); ++i) {
        const Ref<MovementData>& leg = movementData[i];
        leg->graphNodesStart = i == 0 ? 1 : 0;
        leg->graphNodesEnd = std::max(leg->worldPath.Count(), leg->graphNodesStart);
    }
    AppendDestinationToLastLeg();

    // Both indices refer to the list just rebuilt; values left from an earlier walk could point
    // past its end.
    currentMovementDataIndex = 0;
    currentPathTargetIndex = 0;
    status = Status::Moving;
    UpdatePathData();
    JoinMovementSystem();
}

// Needs at least one node, which OnGDPathCalculated has checked. Take nodes A, D, E, B where D
// teleports to E: the first leg is start, A, D with the teleport flag set, and the second is E, B.
// If the last node is itself a crossing, the final leg stays empty until the destination is added.
void MovementComponent::BuildLegsFromNodes() {
    const List<NavNode>& nodes = wholePath->nodes;
    movementData.Last()->worldPath.Add(nodes.First().position);
    for (int i = 1; i < nodes.Count(); ++i) {
        const Ref<MovementData> leg = movementData.Last();
        leg->worldPath.Add(nodes[i].position);
        const Ref<GDPointData> point = PointOfNode(nodes[i]);
        // The far side of a door usually leads back through it; arriving there is no second crossing.
        if (!point || IsArrivalThroughTransit(PointOfNode(nodes[i - 1]), point)) continue;
        // A scene change takes precedence over a teleport when a point carries both.
        if (!point->GameSceneDataIdToTransit().empty()) {
            leg->transitionWorldId = point->GameSceneDataIdToTransit();
        } else if (point->IsTransitPoint() && !point->TransitToGdPointId().empty()) {
            leg->lastPointTransitToNextMovementData = true;
        } else {
            continue;
        }
        movementData.Add(New<MovementData>());
    }
}

void MovementComponent::AppendDestinationToLastLeg() {
    List<Vector3>& lastLeg = movementData.Last()->worldPath;
    // An empty last leg still gets the destination, even when the walk is to end by teleport, so
    // that the leg has a point to go to.
    if (teleportToDestinationAtPathEnd && !lastLeg.IsEmpty()) return;
    // A last node that practically coincides with the destination is replaced by it, which spares
    // the mover a tiny extra step.
    if (movementType == MovementType::GDGraph && !lastLeg.IsEmpty() &&
        (lastLeg.Last() - endPos).SqrMagnitude() <= TARGET_OFFSET_SQR) {
        lastLeg.Last() = endPos;
        return;
    }
    lastLeg.Add(endPos);
}

}  // namespace hollowmere
