/*
 * Declares the single access point for querying and changing the navigation graphs. Plain cuts,
 * graph scene updates and custom cuts are each tracked by the holder's SGuid in a map of their
 * own, so a caller keeps the id and not the unit. The id given when adding is the one to pass when
 * updating or removing. Path requests stand apart: they carry no holder and answer through a
 * callback.
 */
#pragma once

#include "engine/navigation/GraphMask.h"
#include "engine/tasks/Task.h"
#include "game/definitions/MireConstsNavigation.h"
#include "game/foundation/MireSingleton.h"
#include "game/foundation/SGuid.h"
#include "game/world/data/zones/WorldZoneShapes.h"
#include "game/world/objects/WgoPartBakedData.h"

namespace engine {
class NavMeshGraph;
class NavPath;
class Pathfinder;
}  // namespace engine

namespace MirelightTechnology {
class Pool;
}

namespace hollowmere {

class GraphCustomNavMeshCutUnit;
class GraphCutUnit;
class GraphUpdateSceneUnit;
class PathCalculationUnit;
class WgoData;

// Sets up the navigation meshes of zones and fighting levels, asks for paths, and keeps what world objects cut out of
// the graphs under the objects' unique ids. One holder has at most one unit of each kind.
class GlobalNavigationManager : public MireSingleton<GlobalNavigationManager> {
public:
    using Graph = MireConsts::Navigation::Graph;
    using PathCallback = Callback<void(Ref<NavPath>)>;

    static constexpr float RecastFloorHalfHeight = 0.05f;
    // The corners of a box and the indices of its surface: 6 faces of 2 triangles with 3 corners
    // each give 36. Each index must stay within 0 to 7, so the two arrays have to be changed
    // together.
    static const std::array<Vector3, 8> UnitBoxVerts;
    static const std::array<int, 36> UnitBoxTris;

    // None while there is no main scene; never makes one.
    static Ref<GlobalNavigationManager> Instance();

    Weak<GraphCutUnit> cutUnitTemplate;
    Weak<GraphCustomNavMeshCutUnit> customCutUnitTemplate;  // without it custom cuts are refused
    Weak<GraphUpdateSceneUnit> graphUpdateUnitTemplate;     // without it graph updates are refused
    Weak<PathCalculationUnit> pathCalculationUnitTemplate;

    // Sets up and scans a navigation mesh at once.
    void InitRecastGraph(Graph graph, Vector3 center, Vector2 size, bool dontUseRecastFloor, float height,
                         const List<WorldZoneNavigationHoleBakedData>& navigationHoles);
    // Takes the holes by value, unlike the immediate version, because the task can outlive the
    // caller's list and a reference would then dangle.
    Task<void> InitRecastGraphAsync(Graph graph, Vector3 center, Vector2 size, bool dontUseRecastFloor, float height,
                                    List<WorldZoneNavigationHoleBakedData> navigationHoles);

    // The callback never runs for None or the empty mask.
    void CalculatePath(Graph graph, Vector3 start, Vector3 end, PathCallback onPathComplete);
    void CalculatePath(GraphMask graphMask, Vector3 start, Vector3 end, PathCallback onPathComplete);

    void AddCutUnit(SGuid holder, Graph graph, Vector3 center, Vector2 size);
    void AddCutUnit(SGuid holder, GraphMask graphMask, Vector3 center, Vector2 size);
    // A Rect is flat and holds no height, so y is passed beside it.
    void AddCutUnit(SGuid holder, Graph graph, Rect rect, float y);
    void AddCutUnit(SGuid holder, Rect rect, float y);
    void AddCutUnit(SGuid holder, Graph graph, Vector3 center, float radius);
    void AddCutUnit(SGuid holder, GraphMask graphMask, Vector3 center, float radius);
    void AddCutUnit(SGuid holder, Graph graph, Vector3 center, const Ref<WgoPartBakedData::PlannerMeshData>& mesh);
    void AddCutUnit(SGuid holder, GraphMask graphMask, Vector3 center,
                    const Ref<WgoPartBakedData::PlannerMeshData>& mesh);
    void AddCutUnit(SGuid holder, Vector3 center, const Ref<WgoPartBakedData::PlannerMeshData>& mesh);
    // Takes no mask. The GraphCutUnit overloads without one leave the cut's mask as it was, so a
    // cut can move or change size and still act on the same graphs.
    void UpdateCutUnit(SGuid holder, Vector3 center, Vector2 size);
    void UpdateCutUnit(SGuid holder, Rect rect, float y);
    // Releases every unit of the holder, of any kind.
    void RemoveCutUnit(SGuid holder);
    void ClearAll();

    void AddGraphSceneUpdateUnit(SGuid holder, Graph graph, Vector3 center,
                                 const Ref<WgoPartBakedData::GraphUpdateSceneBoxData>& box);
    void AddGraphSceneUpdateUnit(SGuid holder, GraphMask graphMask, Vector3 center,
                                 const Ref<WgoPartBakedData::GraphUpdateSceneBoxData>& box);
    void AddGraphSceneUpdateUnit(SGuid holder, Vector3 center,
                                 const Ref<WgoPartBakedData::GraphUpdateSceneBoxData>& box);

    void AddCustomNavMeshCutUnit(SGuid holder, Vector3 center, Vector3 scale, const Ref<WgoData>& wgoData);
    // Needs no WgoData, because the spawned shapes are children of their unit and follow its
    // transform. A change of part state is different, since it can call for other shapes.
    void UpdateCustomNavMeshCutUnitTransform(SGuid holder, Vector3 center, Vector3 scale);
    void RemoveCustomNavMeshCutUnit(SGuid holder);

    std::string GraphMaskToReadableString(GraphMask graphMask) const;

    // Looks at plain cuts only. For a holder with nothing but a custom cut this is false while
    // HoldsAnyUnit is true. The test is for the key, so it does not tell whether the weakly held
    // unit still exists.
    bool HasCutUnit(SGuid holder) const { return usedUnits.Contains(holder); }
    bool HasGraphSceneUpdateUnit(SGuid holder) const { return usedGraphUpdateSceneUnits.Contains(holder); }
    bool HasCustomNavMeshCutUnit(SGuid holder) const { return usedCustomNavMeshCutUnits.Contains(holder); }
    bool HoldsAnyUnit(SGuid holder) const {
        return HasCutUnit(holder) || HasGraphSceneUpdateUnit(holder) || HasCustomNavMeshCutUnit(holder);
    }

protected:
    void OnCreate() override;

private:
    REFLECTED(GlobalNavigationManager);

    Ref<NavMeshGraph> FindRecastGraph(Graph graph) const;
    void LogRecastGraphScanned(Graph graph, const Ref<NavMeshGraph>& recastGraph, Vector3 center, Vector2 size) const;
    Ref<GraphCutUnit> TakeCutUnit(SGuid holder);
    void RegisterCutUnit(SGuid holder, const Ref<GraphCutUnit>& unit);
    void OnPathCalculated(Ref<PathCalculationUnit> unit, Ref<NavPath> path, PathCallback onPathComplete);

    Weak<Pathfinder> pathfinder;
    Ref<Pool> obstacleUnitPool;
    // The maps hold units weakly, so an entry alone does not keep its unit alive and a lookup has
    // to allow for an empty reference.
    OrderedMap<SGuid, Weak<GraphCutUnit>> usedUnits;
    Ref<Pool> graphUpdateSceneUnitPool;
    OrderedMap<SGuid, Weak<GraphUpdateSceneUnit>> usedGraphUpdateSceneUnits;
    Ref<Pool> customNavMeshCutUnitPool;
    OrderedMap<SGuid, Weak<GraphCustomNavMeshCutUnit>> usedCustomNavMeshCutUnits;
    // No map goes with this pool, as paths have no holder; the unit is handed to OnPathCalculated
    // together with its result.
    Ref<Pool> pathCalculationUnitPool;
};

}  // namespace hollowmere
