/*
 * Declares how world objects change the navigation graphs: they add rectangles, meshes, circles,
 * scene update boxes or custom cuts, and pass a holder id with each. The same id is the handle for
 * taking the change back, so a caller has to keep it. Overloads with a Graph parameter address one
 * graph.
 */
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/definitions/MireConsts.h"
#include "game/foundation/SGuid.h"
#include "game/world/data/zones/WorldZoneShapes.h"
#include "game/world/objects/WgoPartBakedData.h"

namespace hollowmere {

class WgoData;

// Sets up the navigation graphs, and keeps what world objects cut out of them under the objects' unique ids.
class GlobalNavigationManager : public Behaviour {
public:
    using Graph = MireConsts::Navigation::Graph;

    // None while there is no main scene.
    static Ref<GlobalNavigationManager> Instance();

    void InitRecastGraph(Graph graph, Vector3 center, Vector2 size, bool dontUseRecastFloor, float height,
                         const List<WorldZoneNavigationHoleBakedData>& navigationHoles);
    // A Rect is flat, so the level of the cut comes separately in y.
    void AddCutUnit(SGuid holder, Graph graph, Rect rect, float y);
    void AddCutUnit(SGuid holder, Graph graph, Vector3 center, const Ref<WgoPartBakedData::PlannerMeshData>& mesh);
    void AddGraphSceneUpdateUnit(SGuid holder, Graph graph, Vector3 center,
                                 const Ref<WgoPartBakedData::GraphUpdateSceneBoxData>& box);
    // Needs no Graph: the holder id alone picks what to remove.
    void RemoveCutUnit(SGuid holder);
    void AddCutUnit(SGuid holder, Graph graph, Vector3 center, float radius);

    // On all graphs.
    void AddCutUnit(SGuid holder, Rect rect, float y);
    void AddCutUnit(SGuid holder, Vector3 center, const Ref<WgoPartBakedData::PlannerMeshData>& mesh);
    void AddGraphSceneUpdateUnit(SGuid holder, Vector3 center,
                                 const Ref<WgoPartBakedData::GraphUpdateSceneBoxData>& box);
    void AddCustomNavMeshCutUnit(SGuid holder, Vector3 center, Vector3 scale, const Ref<WgoData>& wgoData);
    // Carries no WgoData, so it can move and scale a cut already added for the holder but not give
    // it other data.
    void UpdateCustomNavMeshCutUnitTransform(SGuid holder, Vector3 center, Vector3 scale);
    void RemoveCustomNavMeshCutUnit(SGuid holder);

    void ClearAll();
};

}  // namespace hollowmere
