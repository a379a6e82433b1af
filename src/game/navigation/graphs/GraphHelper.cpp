/*
 * Gives access to the scene graph table and runs rescans of the GD point graph with path finding
 * paused around them. A rescan pauses first and then scans; the graph's build ends the pause, or
 * the scan does so itself when there is no graph. Queued requests wait in a flag that OnAfterFrame
 * consumes.
 */
#include "game/navigation/graphs/GraphHelper.h"

#include "engine/assets/Assets.h"
#include "engine/navigation/Pathfinder.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Scene.h"
#include "game/navigation/graphs/GDPointGraph.h"
#include "game/navigation/graphs/SceneGraphsData.h"

namespace hollowmere {

REFLECT(GraphHelper, Behaviour) {}

Ref<GraphHelper> GraphHelper::Instance() {
    // The weak reference empties when the component is destroyed, so the next call searches again.
    if (!instance) instance = Scenes::FindComponent<GraphHelper>();
    return instance;
}

Ref<SceneGraphsData> GraphHelper::GetSceneGraphsData() {
    if (!sceneGraphsData) sceneGraphsData = Assets::Load<SceneGraphsData>(CONFIG_LOAD_KEY);
    return sceneGraphsData;
}

void GraphHelper::ScanGDPointGraph() {
    const Ref<Pathfinder> pathfinder = Pathfinder::Active();
    if (const Ref<GDPointGraph> graph = pathfinder ? pathfinder->FindGraph<GDPointGraph>() : nullptr) {
        graph->Scan();
    } else {
        // The graph's own build would have resumed path finding.
        ResumePathFinding();
    }
}

void GraphHelper::RescanGDPointGraph() {
    PausePathFinding();
    ScanGDPointGraph();
}

void GraphHelper::QueueRescanGDPointGraph() {
    if (Pathfinder::Active()) gdPointGraphRescanQueued = true;
}

void GraphHelper::PausePathFinding() {
    const Ref<Pathfinder> pathfinder = Pathfinder::Active();
    // Pauses do not nest: after two calls, one ResumePathFinding is enough.
    if (graphUpdateLock || !pathfinder) return;
    pathfinder->PausePathfinding();
    graphUpdateLock = true;
}

void GraphHelper::ResumePathFinding() {
    // The flag is cleared even if the pathfinder is gone, so a later pause can take hold.
    if (!std::exchange(graphUpdateLock, false)) return;
    if (const Ref<Pathfinder> pathfinder = Pathfinder::Active()) pathfinder->ResumePathfinding();
}

void GraphHelper::OnAfterFrame() {
    // Without an active pathfinder the request is dropped, not kept for a later frame.
    if (!std::exchange(gdPointGraphRescanQueued, false) || !Pathfinder::Active()) return;
    PausePathFinding();
    ScanGDPointGraph();
}

// Otherwise a helper destroyed during a rebuild would leave path finding paused.
void GraphHelper::OnDestroy() { ResumePathFinding(); }

}  // namespace hollowmere
