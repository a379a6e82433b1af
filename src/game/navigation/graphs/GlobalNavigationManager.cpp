/*
 * Sets up navigation meshes, requests paths and lends out pooled units that change the graphs for
 * a holder. Adding takes a unit from its pool, fills it and registers a weak pointer under the
 * holder's id; removing by that id releases the unit and hands it back. Each kind of unit has its
 * own pool and registry, so one holder may have a unit of each kind. OnCreate makes the pools and
 * must run before units are wanted. Path units follow another course: they return to their pool
 * when their path is done.
 */
#include "game/navigation/graphs/GlobalNavigationManager.h"

#include "engine/navigation/NavMeshGraph.h"
#include "engine/navigation/PathRequester.h"
#include "engine/navigation/Pathfinder.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/definitions/MireConstsNavigation.h"
#include "game/foundation/Pool.h"
#include "game/navigation/graphs/AStarScanScheduler.h"
#include "game/navigation/graphs/GraphCustomNavMeshCutUnit.h"
#include "game/navigation/graphs/GraphCutUnit.h"
#include "game/navigation/graphs/GraphUpdateSceneUnit.h"
#include "game/navigation/graphs/NavigationGraphMaskUtils.h"
#include "game/navigation/graphs/PathCalculationUnit.h"

namespace hollowmere {

REFLECT(GlobalNavigationManager, Behaviour) {
    FIELD(cutUnitTemplate);
    FIELD(customCutUnitTemplate);
    FIELD(graphUpdateUnitTemplate);
    FIELD(pathCalculationUnitTemplate);
}

// A box from -1 to 1 on each axis, so its sides are 2 long and scaling by half a size gives that
// size. Corners 0 to 3 are the bottom, and corner i + 4 lies right above corner i. UnitBoxTris
// relies on this order.
const std::array<Vector3, 8> GlobalNavigationManager::UnitBoxVerts = {
    Vector3(-1, -1, -1), Vector3(1, -1, -1), Vector3(1, -1, 1), Vector3(-1, -1, 1),
    Vector3(-1, 1, -1),  Vector3(1, 1, -1),  Vector3(1, 1, 1),  Vector3(-1, 1, 1),
};

// Twelve triangles, two to a face: bottom, top, then the four sides. For corners a, b, c the cross
// product of b - a and c - a points out of the box, as with 0, 1, 2, which faces down. Swapping
// two indices would turn that triangle inwards.
const std::array<int, 36> GlobalNavigationManager::UnitBoxTris = {
    0, 1, 2, 0, 2, 3, 6, 5, 4, 7, 6, 4, 0, 5, 1, 0, 4, 5, 1, 6, 2, 1, 5, 6, 2, 7, 3, 2, 6, 7, 3, 4, 0, 3, 7, 4,
};

namespace {

constexpr int POOL_PREWARM = 10;

using NavigationGraphMaskUtils::ToCutGraphMask;

// The template is read at once, so callers check that it is set. Its own parent is handed to the
// pool as the parent for the units.
Ref<Pool> MakePool(const Ref<Component>& unitTemplate) {
    const Ref<Transform> parent = unitTemplate->GetTransform()->Parent();
    return New<Pool>(unitTemplate, parent, POOL_PREWARM, Pool::PoolType::ImmediateActivation);
}

std::string SlotName(MireConsts::Navigation::Graph graph) { return EnumName(graph); }

// The floor is a slab whose top lies just above the centre; holes are solid boxes that take the ground away.
List<ScanBox> MakeScanBoxes(Vector3 center, Vector2 size, bool addFloor,
                            const List<WorldZoneNavigationHoleBakedData>& navigationHoles) {
    List<ScanBox> boxes;
    if (addFloor) {
        const float thickness = GlobalNavigationManager::RecastFloorHalfHeight * 2;
        // The size lies on the ground, so its y becomes the depth along z: 20 by 30 makes a slab
        // 20 wide in x and 30 deep in z.
        boxes.Add({.center = center, .size = Vector3(size.x, thickness, size.y), .walkable = true});
    }
    for (const WorldZoneNavigationHoleBakedData& hole : navigationHoles) {
        boxes.Add({.center = hole.center, .size = hole.size, .rotation = hole.rotation, .walkable = false});
    }
    return boxes;
}

// The rectangle also lies on the ground: one centred on (4, 6) with y 2 has its centre at (4, 2,
// 6).
Vector3 CenterOf(Rect rect, float y) { return Vector3::FromXZ(rect.Center()).WithY(y); }

}  // namespace

// Before the manager has registered itself, the scenes are searched, inactive objects included,
// and the find is stored so that later calls skip the search. A manager found this way may not
// have run OnCreate yet and then has no pools. Null when there is none.
Ref<GlobalNavigationManager> GlobalNavigationManager::Instance() {
    if (const Ref<GlobalNavigationManager> registered = Registered()) return registered;
    const Ref<GlobalNavigationManager> found = Scenes::FindComponent<GlobalNavigationManager>(Inactive::Include);
    if (found) SetReference(found);
    return found;
}

void GlobalNavigationManager::OnCreate() {
    MireSingleton::OnCreate();
    pathfinder = Pathfinder::Active();

    // Every template is optional. A missing one leaves its pool null, and the methods that take
    // units from that pool then return without doing anything to the graphs.
    if (cutUnitTemplate) obstacleUnitPool = MakePool(cutUnitTemplate.Get());
    if (customCutUnitTemplate) customNavMeshCutUnitPool = MakePool(customCutUnitTemplate.Get());
    if (graphUpdateUnitTemplate) graphUpdateSceneUnitPool = MakePool(graphUpdateUnitTemplate.Get());
    if (pathCalculationUnitTemplate) pathCalculationUnitPool = MakePool(pathCalculationUnitTemplate.Get());

    for (const Ref<Component>& unitTemplate :
         {Ref<Component>(cutUnitTemplate.Get()), Ref<Component>(customCutUnitTemplate.Get()),
          Ref<Component>(graphUpdateUnitTemplate.Get()), Ref<Component>(pathCalculationUnitTemplate.Get())}) {
        // The templates are scene objects themselves and would act as units of their own if left
        // active. They are switched off after the pools have been made from them.
        if (unitTemplate) unitTemplate->GetSceneObject()->SetActive(false);
    }
}

Ref<NavMeshGraph> GlobalNavigationManager::FindRecastGraph(Graph graph) const {
    // Falls back to the active pathfinder, since this may be called before OnCreate has stored
    // one.
    const Ref<Pathfinder> active = pathfinder ? pathfinder.Get() : Pathfinder::Active();
    const int slot = static_cast<int>(graph);
    if (graph == Graph::None || !active) return nullptr;
    // The enum value is the slot index, so slot 2 needs a slot count of at least 3. A slot may
    // also exist and be empty.
    if (active->SlotCount() < slot + 1 || !active->GraphAt(slot)) {
        Log::Warning("Graph {0} not specified in {1}", SlotName(graph), active->Name());
        return nullptr;
    }
    const Ref<NavGraph> entry = active->GraphAt(slot);
    const Ref<NavMeshGraph> recastGraph = As<NavMeshGraph>(entry);
    if (!recastGraph) Log::Warning("Graph {0} is not RecastGraph, it's {1}", SlotName(graph), TypeOf(*entry).Name());
    return recastGraph;
}

// Replaces the graph's bounds and scans before returning. The size covers x and z, while height is
// the full extent in y around the centre. Without a mesh graph in the slot nothing happens beyond
// the warning from FindRecastGraph.
void GlobalNavigationManager::InitRecastGraph(Graph graph, Vector3 center, Vector2 size, bool dontUseRecastFloor,
                                              float height,
                                              const List<WorldZoneNavigationHoleBakedData>& navigationHoles) {
    const Ref<NavMeshGraph> recastGraph = FindRecastGraph(graph);
    if (!recastGraph) return;

    recastGraph->bounds = Bounds(center, Vector3(size.x, height, size.y));
    // The boxes are read when the scan starts, so each set-up scans with its own floor and holes only.
    recastGraph->extraBoxes = MakeScanBoxes(center, size, !dontUseRecastFloor, navigationHoles);
    recastGraph->Scan();
    recastGraph->extraBoxes.Clear();
    LogRecastGraphScanned(graph, recastGraph, center, size);
}

// Does the same work as InitRecastGraph but waits for the scheduler. The holes are taken by value,
// so the coroutine has its own copy however long the caller's list lives.
Task<void> GlobalNavigationManager::InitRecastGraphAsync(Graph graph, Vector3 center, Vector2 size,
                                                         bool dontUseRecastFloor, float height,
                                                         List<WorldZoneNavigationHoleBakedData> navigationHoles) {
    const Ref<NavMeshGraph> recastGraph = FindRecastGraph(graph);
    if (!recastGraph) co_return;

    recastGraph->bounds = Bounds(center, Vector3(size.x, height, size.y));
    const List<ScanBox> boxes = MakeScanBoxes(center, size, !dontUseRecastFloor, navigationHoles);
    const std::string slotName = SlotName(graph);
    const auto logProgress = [slotName](AStarScanScheduler::Progress progress) {
        Log::Message("Scanning Graph {0}: {1}", slotName, progress.fraction);
    };
    // The boxes are handed over with the scan rather than put on the graph here. Set this early,
    // they could be wiped by an InitRecastGraph call on the same graph, which clears the list when
    // it ends.
    const auto setBoxes = [recastGraph, boxes] { recastGraph->extraBoxes = boxes; };
    // Both callbacks are bound to no owner, which works because they capture copies of what they
    // need and do not use the manager.
    co_await AStarScanScheduler::Instance()->ScanGraphAsync(recastGraph, {Unowned, logProgress}, {Unowned, setBoxes});
    // Cleared so that a later scan of this graph does not start with this floor and these holes.
    recastGraph->extraBoxes.Clear();
    LogRecastGraphScanned(graph, recastGraph, center, size);
}

void GlobalNavigationManager::LogRecastGraphScanned(Graph graph, const Ref<NavMeshGraph>& recastGraph, Vector3 center,
                                                    Vector2 size) const {
    Log::Message(
        "[GlobalNavigationManager] InitRecastGraph graph: {0}, scanned: {1}, walkable: {2}, center: {3}, "
        "size: {4}",
        SlotName(graph), recastGraph->IsScanned(), recastGraph->CountWalkableNodes(), center, size);
}

void GlobalNavigationManager::CalculatePath(Graph graph, Vector3 start, Vector3 end, PathCallback onPathComplete) {
    if (graph == Graph::None) return;
    CalculatePath(NavigationGraphMaskUtils::ToGraphMask(graph), start, end, std::move(onPathComplete));
}

// Each request borrows a unit of its own, so several paths can be under way together. With an
// empty mask or no pool nothing is requested and onPathComplete is not called.
void GlobalNavigationManager::CalculatePath(GraphMask graphMask, Vector3 start, Vector3 end,
                                            PathCallback onPathComplete) {
    if (graphMask == NO_GRAPHS || !pathCalculationUnitPool) return;

    const Ref<PathCalculationUnit> unit = pathCalculationUnitPool->GetOrCreateObject<PathCalculationUnit>();
    unit->GetTransform()->SetPosition(start);
    const Ref<PathRequester> seeker = unit->Seeker();
    seeker->graphMask = graphMask;
    // Keeps the unit and the caller's callback until the path arrives. It is bound to this manager
    // below because it calls back into it.
    const auto onDone = [this, unit, onPathComplete](Ref<NavPath> path) {
        OnPathCalculated(unit, path, onPathComplete);
    };
    seeker->StartPath(seeker->MakeRequest(start, end), {this, onDone});
}

void GlobalNavigationManager::OnPathCalculated(Ref<PathCalculationUnit> unit, Ref<NavPath> path,
                                               PathCallback onPathComplete) {
    unit->SetVectorPath(path->points);
    // The unit has its points and is back in the pool before the callback runs, so a callback that
    // asks for another path may be given the same unit.
    pathCalculationUnitPool->ReleaseObject(unit);
    if (onPathComplete) onPathComplete(path);
}

// The first of three steps shared by the box, circle and mesh versions of AddCutUnit: take a unit,
// fill in its shape, register it. Null means there is no pool, and the caller stops there.
Ref<GraphCutUnit> GlobalNavigationManager::TakeCutUnit(SGuid holder) {
    if (!obstacleUnitPool) return nullptr;
    const Ref<GraphCutUnit> unit = obstacleUnitPool->GetOrCreateObject<GraphCutUnit>();
    unit->Assign(holder);
    return unit;
}

// A holder keeps at most one cut unit. On a second add the first unit stays and the new one,
// already filled in, is released and returned to the pool. Use UpdateCutUnit to move or resize the
// one in place.
void GlobalNavigationManager::RegisterCutUnit(SGuid holder, const Ref<GraphCutUnit>& unit) {
    if (usedUnits.Contains(holder)) {
        Log::Warning("Holder {0} already exists in usedUnits", holder);
        unit->Release();
        obstacleUnitPool->ReleaseObject(unit);
        return;
    }
    usedUnits.Set(holder, unit);
}

void GlobalNavigationManager::AddCutUnit(SGuid holder, Graph graph, Vector3 center, Vector2 size) {
    AddCutUnit(holder, ToCutGraphMask(graph), center, size);
}

void GlobalNavigationManager::AddCutUnit(SGuid holder, GraphMask graphMask, Vector3 center, Vector2 size) {
    const Ref<GraphCutUnit> unit = TakeCutUnit(holder);
    if (!unit) return;
    unit->UpdateParameters(graphMask, center, size);
    RegisterCutUnit(holder, unit);
}

void GlobalNavigationManager::AddCutUnit(SGuid holder, Graph graph, Rect rect, float y) {
    AddCutUnit(holder, graph, CenterOf(rect, y), rect.Size());
}

// Naming no graph means cutting all of them; the mesh version without a graph does the same.
void GlobalNavigationManager::AddCutUnit(SGuid holder, Rect rect, float y) {
    AddCutUnit(holder, ALL_GRAPHS, CenterOf(rect, y), rect.Size());
}

void GlobalNavigationManager::AddCutUnit(SGuid holder, Graph graph, Vector3 center, float radius) {
    AddCutUnit(holder, ToCutGraphMask(graph), center, radius);
}

void GlobalNavigationManager::AddCutUnit(SGuid holder, GraphMask graphMask, Vector3 center, float radius) {
    const Ref<GraphCutUnit> unit = TakeCutUnit(holder);
    if (!unit) return;
    unit->UpdateParameters(graphMask, center, radius);
    RegisterCutUnit(holder, unit);
}

void GlobalNavigationManager::AddCutUnit(SGuid holder, Graph graph, Vector3 center,
                                         const Ref<WgoPartBakedData::PlannerMeshData>& mesh) {
    AddCutUnit(holder, ToCutGraphMask(graph), center, mesh);
}

// Leads to the same registry as boxes and circles, so a holder with a box cut cannot add a mesh
// cut as well.
void GlobalNavigationManager::AddCutUnit(SGuid holder, GraphMask graphMask, Vector3 center,
                                         const Ref<WgoPartBakedData::PlannerMeshData>& mesh) {
    const Ref<GraphCutUnit> unit = TakeCutUnit(holder);
    if (!unit) return;
    unit->UpdateParameters(graphMask, center, mesh);
    RegisterCutUnit(holder, unit);
}

void GlobalNavigationManager::AddCutUnit(SGuid holder, Vector3 center,
                                         const Ref<WgoPartBakedData::PlannerMeshData>& mesh) {
    AddCutUnit(holder, ALL_GRAPHS, center, mesh);
}

void GlobalNavigationManager::UpdateCutUnit(SGuid holder, Vector3 center, Vector2 size) {
    Weak<GraphCutUnit> unit;
    // The registry holds weak pointers, so an entry may outlast its unit. Such an entry counts as
    // not found here.
    if (!usedUnits.TryGet(holder, unit) || !unit) {
        Log::Warning("Holder {0} not found in usedUnits", holder);
        return;
    }
    // No mask is passed, only a new centre and box size; the graphs to cut are given when the unit
    // is added.
    unit->UpdateParameters(center, size);
}

void GlobalNavigationManager::UpdateCutUnit(SGuid holder, Rect rect, float y) {
    UpdateCutUnit(holder, CenterOf(rect, y), rect.Size());
}

void GlobalNavigationManager::AddGraphSceneUpdateUnit(SGuid holder, Graph graph, Vector3 center,
                                                      const Ref<WgoPartBakedData::GraphUpdateSceneBoxData>& box) {
    AddGraphSceneUpdateUnit(holder, ToCutGraphMask(graph), center, box);
}

void GlobalNavigationManager::AddGraphSceneUpdateUnit(SGuid holder, Vector3 center,
                                                      const Ref<WgoPartBakedData::GraphUpdateSceneBoxData>& box) {
    AddGraphSceneUpdateUnit(holder, ALL_GRAPHS, center, box);
}

// Checks the pool and the holder before a unit is taken, so a call that is turned away leaves the
// graphs untouched.
void GlobalNavigationManager::AddGraphSceneUpdateUnit(SGuid holder, GraphMask graphMask, Vector3 center,
                                                      const Ref<WgoPartBakedData::GraphUpdateSceneBoxData>& box) {
    if (!graphUpdateSceneUnitPool) {
        Log::Warning(
            "GraphUpdateSceneUnit pool is not initialized. Assign graphUpdateUnitTemplate on the "
            "GlobalNavigationManager.");
        return;
    }
    // A second unit would change the graphs at once and could then never be taken back, so it is not made at all.
    if (usedGraphUpdateSceneUnits.Contains(holder)) {
        Log::Warning("Holder {0} already exists in usedUnits", holder);
        return;
    }
    const Ref<GraphUpdateSceneUnit> unit = graphUpdateSceneUnitPool->GetOrCreateObject<GraphUpdateSceneUnit>();
    unit->Assign(holder);
    unit->UpdateParameters(graphMask, center, box);
    usedGraphUpdateSceneUnits.Set(holder, unit);
}

void GlobalNavigationManager::AddCustomNavMeshCutUnit(SGuid holder, Vector3 center, Vector3 scale,
                                                      const Ref<WgoData>& wgoData) {
    if (!customNavMeshCutUnitPool) {
        Log::Warning(
            "CustomNavMeshCutUnit pool is not initialized. Assign customCutUnitTemplate on the "
            "GlobalNavigationManager.");
        return;
    }
    // A holder without baked cuts takes no unit from the pool.
    if (!GraphCustomNavMeshCutUnit::HasBakedCustomNavMeshCuts(wgoData)) return;

    // Unlike the other two kinds, adding again for a known holder refreshes its unit in place. If
    // the registered unit no longer exists, a new one is taken and replaces the entry below.
    if (Weak<GraphCustomNavMeshCutUnit> known; usedCustomNavMeshCutUnits.TryGet(holder, known) && known) {
        known->UpdateParameters(center, scale, wgoData);
        return;
    }
    const Ref<GraphCustomNavMeshCutUnit> unit =
        customNavMeshCutUnitPool->GetOrCreateObject<GraphCustomNavMeshCutUnit>();
    unit->Assign(holder);
    unit->UpdateParameters(center, scale, wgoData);
    usedCustomNavMeshCutUnits.Set(holder, unit);
}

// Does nothing for an unknown holder, and without a warning, so it can be called for holders that
// had no custom cuts to add.
void GlobalNavigationManager::UpdateCustomNavMeshCutUnitTransform(SGuid holder, Vector3 center, Vector3 scale) {
    Weak<GraphCustomNavMeshCutUnit> unit;
    if (usedCustomNavMeshCutUnits.TryGet(holder, unit) && unit) unit->UpdateTransform(center, scale);
}

void GlobalNavigationManager::RemoveCustomNavMeshCutUnit(SGuid holder) {
    Weak<GraphCustomNavMeshCutUnit> unit;
    if (!usedCustomNavMeshCutUnits.TryGet(holder, unit)) return;
    // The entry goes even when its unit no longer exists, which frees the holder id for a new
    // unit. The local weak pointer keeps the unit reachable for the steps below.
    usedCustomNavMeshCutUnits.Remove(holder);
    if (!unit) return;
    unit->Release();
    customNavMeshCutUnitPool->ReleaseObject(unit.Get());
}

// Takes back whatever the holder has in any of the three registries, so one call undoes a cut, a
// graph update and a custom cut together. The warning comes only if none of them knew the holder;
// an entry whose unit is gone still counts as found.
void GlobalNavigationManager::RemoveCutUnit(SGuid holder) {
    bool found = false;
    if (Weak<GraphUpdateSceneUnit> unit; usedGraphUpdateSceneUnits.TryGet(holder, unit)) {
        usedGraphUpdateSceneUnits.Remove(holder);
        if (unit) {
            unit->Release();
            graphUpdateSceneUnitPool->ReleaseObject(unit.Get());
        }
        found = true;
    }
    if (Weak<GraphCutUnit> unit; usedUnits.TryGet(holder, unit)) {
        usedUnits.Remove(holder);
        if (unit) {
            unit->Release();
            obstacleUnitPool->ReleaseObject(unit.Get());
        }
        found = true;
    }
    if (usedCustomNavMeshCutUnits.Contains(holder)) {
        RemoveCustomNavMeshCutUnit(holder);
        found = true;
    }
    if (!found) Log::Warning("Holder {0} not found in active units", holder);
}

void GlobalNavigationManager::ClearAll() {
    // By holder rather than by unit: a unit's holder is its registration, and removal changes the registries.
    for (const SGuid& holder : usedUnits.Keys()) RemoveCutUnit(holder);
    // These keys are read after the first loop has ended. A holder that also had a cut unit is
    // already out of this registry, so it is not removed twice and causes no warning.
    for (const SGuid& holder : usedGraphUpdateSceneUnits.Keys()) RemoveCutUnit(holder);
    for (const SGuid& holder : usedCustomNavMeshCutUnits.Keys()) RemoveCutUnit(holder);
}

// Lists the slots that are both in the mask and filled, each as its index and name. A mask of
// slots 0 and 2 with graphs named A and B gives "0:A, 2:B". Without a pathfinder the bare number
// is returned.
std::string GlobalNavigationManager::GraphMaskToReadableString(GraphMask graphMask) const {
    const Ref<Pathfinder> active = pathfinder ? pathfinder.Get() : Pathfinder::Active();
    if (!active) return Format("{0}", graphMask);

    std::string text;
    for (int slot = 0; slot < active->SlotCount(); ++slot) {
        const Ref<NavGraph> graph = active->GraphAt(slot);
        if (!graph || !HasGraph(graphMask, slot)) continue;
        // A graph without a name of its own is shown under the enum name of its slot.
        const std::string name = graph->name.empty() ? EnumName(static_cast<Graph>(slot)) : graph->name;
        if (!text.empty()) text += ", ";
        text += Format("{0}:{1}", slot, name);
    }
    return text.empty() ? "<none>" : text;
}

}  // namespace hollowmere
