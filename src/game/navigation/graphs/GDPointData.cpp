/*
 * Holds one navigation point, its links to other points and its node in the point graph. Links are
 * kept as instance ids and resolved into weak pointers through the registry of the running world,
 * so linking must follow the filling of that registry. A graph scan then resets the graph state,
 * marks the graph points and calls InitNode, which follows the resolved links. SetEnabled changes
 * the flag, has the graph rescanned for a waypoint and tells the listeners.
 */
#include "game/navigation/graphs/GDPointData.h"

#include "engine/navigation/Pathfinder.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/graphs/GDPoint.h"
#include "game/navigation/graphs/GDPointGraph.h"
#include "game/navigation/graphs/GdPointsData.h"
#include "game/navigation/graphs/GraphHelper.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/WgoPartBakedData.h"

namespace hollowmere {

// The resolved links, the node and the two graph flags are left out: linking rebuilds the first
// from the ids, and a scan rebuilds the rest.
REFLECT(GDPointData, Object) {
    FIELD(id);
    FIELD(customTag);
    FIELD(instanceId);
    FIELD(nextNodesInstanceId);
    FIELD(position);
    FIELD(direction);
    FIELD(isTransitPoint);
    FIELD(transitToGdPointId);
    FIELD(worldIdToTransit);
    FIELD(gameSceneDataId);
    FIELD(enabled);
    FIELD(isWaypoint);
}

namespace {

// Null while there is no game or no world. Callers then leave links unresolved rather than fail.
Ref<GdPointsData> RunningRegistry() {
    const Ref<MainGame> game = MainGame::Instance();
    const Ref<WorldData> world = game ? MainGame::GetWorldData() : nullptr;
    return world ? world->gdPointsData : nullptr;
}

// A link's cost is its length rounded up to whole units.
int ConnectionCost(const Ref<GDPointData>& from, const Ref<GDPointData>& to) {
    // Points 2.3 apart cost 3 and points 4 apart cost 4. Any distance above zero costs at least 1;
    // a null end would give 0.
    return static_cast<int>(Math::Ceil(GDPointData::Distance(from, to)));
}

}  // namespace

void GDPointData::Construct(std::string pointId, std::string tag, int instance, Vector3 worldPosition, Direction facing,
                            std::string sceneId, bool waypoint, bool isEnabled) {
    id = std::move(pointId);
    customTag = std::move(tag);
    instanceId = instance;
    position = worldPosition;
    direction = facing;
    gameSceneDataId = std::move(sceneId);
    isWaypoint = waypoint;
    enabled = isEnabled;
}

void GDPointData::Construct(const Ref<GDPoint>& view, std::string sceneId, Vector3 offset, bool waypoint) {
    id = view->Id();
    customTag = view->CustomTag();
    direction = view->GetDirection();
    isTransitPoint = view->IsTransitPoint();
    transitToGdPointId = view->TransitToGdPointId();
    instanceId = view->StableInstanceId();
    position = view->GetTransform()->Position() + offset;
    isWaypoint = waypoint;
    // Takes the object's own flag, so a point under an inactive parent still counts as enabled.
    enabled = view->GetSceneObject()->IsActiveSelf();
    if (isTransitPoint) worldIdToTransit = view->WorldIdToTransit();
    for (const Weak<GDPoint>& next : view->NextGdPoints()) {
        // An empty slot is logged and passed over, so the remaining links are kept.
        if (!next) {
            Log::Error("GD point with id " + id + " has an empty next point");
            continue;
        }
        nextNodesInstanceId.Add(next->StableInstanceId());
    }
    gameSceneDataId = std::move(sceneId);
}

void GDPointData::Construct(const Ref<GDPointBakedData>& bakedData, std::string sceneId, Vector3 worldPosition,
                            Vector3 sceneOffset, int syntheticInstanceId) {
    id = bakedData->id;
    customTag = bakedData->customTag;
    direction = bakedData->direction;
    instanceId = syntheticInstanceId;
    // With the scene at (100, 0, 0), the object at (5, 0, 2) and the point at (1, 0, 0) within it,
    // the result is (106, 0, 2).
    position = sceneOffset + (worldPosition + bakedData->localPosition);
    isTransitPoint = bakedData->isTransitPoint;
    transitToGdPointId = bakedData->transitToGdPointId;
    worldIdToTransit = bakedData->worldIdToTransit;
    enabled = bakedData->enabled;
    isWaypoint = false;
    gameSceneDataId = std::move(sceneId);
}

// Copies the link ids but not the resolved links or the node, so the copy needs
// LinkNextGdPointsData before a scan can follow its links.
void GDPointData::Construct(const Ref<GDPointData>& other) {
    id = other->id;
    customTag = other->customTag;
    instanceId = other->instanceId;
    nextNodesInstanceId = other->nextNodesInstanceId;
    position = other->position;
    direction = other->direction;
    isTransitPoint = other->isTransitPoint;
    transitToGdPointId = other->transitToGdPointId;
    if (isTransitPoint) worldIdToTransit = other->worldIdToTransit;
    gameSceneDataId = other->gameSceneDataId;
    enabled = other->enabled;
    isWaypoint = other->isWaypoint;
}

void GDPointData::SetEnabled(bool value) {
    // Set before the rescan, because the scan reads this flag to choose its points.
    enabled = value;
    if (isWaypoint) {
        const Ref<GraphHelper> helper = GraphHelper::Instance();
        if (helper) helper->RescanGDPointGraph();
    }
    if (!OnActiveStateChanged.HasListeners()) {
        Log::Warning("GDPoint [" + id + "] has no subscribers for OnActiveStateChanged. Scene may not be loaded yet.");
    } else {
        OnActiveStateChanged(value);
    }
    Log::Message("GDPoint [{0}] Changed Enabled [{1}]", id, value);
}

// The id is kept even when its point is not registered yet; a later LinkNextGdPointsData resolves
// it. Adding the same id twice changes nothing.
void GDPointData::AddNextNodeInstanceId(int nextInstanceId) {
    nextNodesInstanceId.AddUnique(nextInstanceId);
    const Ref<GdPointsData> registry = RunningRegistry();
    const Ref<GDPointData> next = registry ? registry->GetGDPointDataByInstanceId(nextInstanceId) : nullptr;
    if (next) nextGdPointsData.AddUnique(next);
}

void GDPointData::RemoveNextNodeInstanceId(int nextInstanceId) {
    nextNodesInstanceId.Remove(nextInstanceId);
    // Links whose points no longer exist are swept out along with the one asked for.
    nextGdPointsData.RemoveAll(
        [nextInstanceId](const Weak<GDPointData>& next) { return !next || next->InstanceId() == nextInstanceId; });
}

// Leaves the resolved list empty, so the point leads nowhere until LinkNextGdPointsData runs.
void GDPointData::SetNextNodeInstanceIds(List<int> ids) {
    nextNodesInstanceId = std::move(ids);
    nextGdPointsData.Clear();
}

void GDPointData::LinkNextGdPointsData() {
    nextGdPointsData.Clear();
    const Ref<GdPointsData> registry = RunningRegistry();
    if (!registry) return;
    for (int nextInstanceId : nextNodesInstanceId) {
        // An id without a point is skipped quietly and stays in the id list, so the next linking
        // can still find it.
        if (const Ref<GDPointData> next = registry->GetGDPointDataByInstanceId(nextInstanceId)) {
            nextGdPointsData.Add(next);
        }
    }
    // A transit point also leads to its target, which is named by point id rather than instance
    // id. Two known next ids and a known target make three resolved links.
    if (!isTransitPoint) return;
    if (const Ref<GDPointData> target = registry->GetGDPointDataById(transitToGdPointId)) nextGdPointsData.Add(target);
}

float GDPointData::Distance(const Ref<GDPointData>& to) const {
    return to ? Vector3::Distance(position, to->position) : 0;
}

float GDPointData::Distance(const Ref<GDPointData>& from, const Ref<GDPointData>& to) {
    return from ? from->Distance(to) : 0;
}

void GDPointData::ResetGraphState() {
    node = nullptr;
    nodeInited = false;
    isGraphPoint = false;
}

// Makes the nodes of this point and of every graph point it leads to, then joins each to its linked graph points.
// A worklist stands in for recursion, which long chains of waypoints would take too deep.
void GDPointData::InitNode() {
    if (nodeInited) return;
    List<Ref<GDPointData>> reached = {this};
    nodeInited = true;
    for (int next = 0; next < reached.Count(); ++next) {
        const Ref<GDPointData> point = reached[next];
        point->node = New<GDPointNode>(point);
        for (const Ref<GDPointData> link : point->nextGdPointsData) {
            if (!link || !link->IsGraphPoint() || link->nodeInited) continue;
            // Marked when queued, not when handled, so a point reached by two links enters the
            // list once and rings come to an end: with A and B linked to each other, reached holds
            // just A and B.
            link->nodeInited = true;
            reached.Add(link);
        }
    }
    // Joining waits until every reached point has its node. Done in the first loop, A would look
    // for B's node before it was made and lose the connection.
    for (const Ref<GDPointData>& point : reached) {
        for (const Ref<GDPointData> link : point->nextGdPointsData) {
            if (link && link->IsGraphPoint() && link->node)
                point->node->Connect(link->node, ConnectionCost(point, link));
        }
    }
}

// Unlike ResetGraphState, this keeps the graph-point mark, so InitNode can make the node again
// without a new marking pass.
void GDPointData::DeInitNode() {
    node = nullptr;
    nodeInited = false;
}

void GDPointData::TryCreateOutsideConnections() {
    // Needs this point's node, so InitNode must come first. A target without a node is left
    // unjoined.
    if (!isTransitPoint || transitToGdPointId.empty() || !node) return;
    const Ref<GdPointsData> registry = RunningRegistry();
    const Ref<GDPointData> target = registry ? registry->GetGDPointDataById(transitToGdPointId) : nullptr;
    if (target && target->Node()) node->Connect(target->Node(), ConnectionCost(this, target));
}

}  // namespace hollowmere
