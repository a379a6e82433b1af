/*
 * Rebuilds the point graph from the points of the running world. A scan clears the old nodes,
 * marks which points belong to the graph, and then has each marked point make and join its node.
 * Path finding resumes at the end, also after an early return.
 */
#include "game/navigation/graphs/GDPointGraph.h"

#include "engine/core/ScopeGuard.h"
#include "engine/reflect/Reflect.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/navigation/graphs/GdPointsData.h"
#include "game/navigation/graphs/GraphHelper.h"
#include "game/world/data/WorldData.h"

namespace hollowmere {

REFLECT(GDPointGraph, PointGraph) {}

void GDPointNode::Construct(const Ref<GDPointData>& point) {
    // The point owns its node, so the node points back weakly; two owning pointers would keep both
    // alive.
    gdPointData = point;
    position = ToThousandths(point->Position());
}

void GDPointGraph::BuildNodes() {
    // Path finding was paused for the rebuild; it goes on whether or not the build succeeds.
    const ScopeGuard resume([] {
        if (const Ref<GraphHelper> helper = MainGame::Instance() ? GraphHelper::Instance() : nullptr) {
            helper->ResumePathFinding();
        }
    });
    BuildNodesFromPoints();
}

void GDPointGraph::BuildNodesFromPoints() {
    ClearNodes();
    if (!MainGame::Instance() || !MainGame::GetWorldData()) {
        Log::Message("GDPointGraph: no MainGame instance, skipping scan");
        return;
    }
    const List<Ref<GDPointData>> points = MainGame::GetWorldData()->gdPointsData->Points();
    if (points.IsEmpty()) {
        Log::Message("GDPointGraph: no points data, skipping scan");
        return;
    }

    for (const Ref<GDPointData>& point : points) point->ResetGraphState();
    for (const Ref<GDPointData>& point : points) {
        if (!point->Enabled() || !point->IsWaypoint()) continue;
        // An enabled waypoint joins if it has resolved links, and so does any enabled point it
        // leads to, waypoint or not. A waypoint with no links in or out stays out.
        if (!point->NextPointData().IsEmpty()) point->SetIsGraphPoint(true);
        for (const Ref<GDPointData> next : point->NextPointData()) {
            if (next && next->Enabled()) next->SetIsGraphPoint(true);
        }
    }
    for (const Ref<GDPointData>& point : points) {
        if (!point->IsGraphPoint()) continue;
        // InitNode also makes the nodes of points further along the links. Their own turn then
        // returns at once and just adds the node.
        point->InitNode();
        AddNode(point->Node());
    }
    Log::Message("GDPointGraph: scan complete. nodeCount = {0}", Nodes().Count());
}

}  // namespace hollowmere
