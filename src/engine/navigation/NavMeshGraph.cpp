/*
 * Builds a tiled navigation mesh over several frames and passes queries, changes and searches on
 * to it. While a scan runs, `mesh` stays the old one, or null before the first scan; the last
 * batch swaps the new one in. Except for `Search`, the methods cope with a null mesh by doing
 * nothing or giving an empty answer.
 */
#include "engine/navigation/NavMeshGraph.h"

#include "engine/navigation/detail/MeshScan.h"
#include "engine/navigation/detail/MeshSearch.h"
#include "engine/navigation/detail/TiledMesh.h"
#include "engine/reflect/Reflect.h"

namespace engine {

REFLECT(NavMeshSettings) {
    FIELD(characterRadius);
    FIELD(walkableHeight);
    FIELD(walkableClimb);
    FIELD(maxSlope);
    FIELD(cellSize);
    FIELD(contourMaxError);
    FIELD(tileSize);
    FIELD(layerMask);
    FIELD(nearestSearchOnlyXZ);
    FIELD(enableCutting);
    FIELD(initialPenalty);
}

REFLECT(NavMeshGraph, NavGraph) {
    FIELD(settings);
    FIELD(bounds);
}

NavMeshGraph::NavMeshGraph() = default;
NavMeshGraph::~NavMeshGraph() = default;

std::shared_ptr<detail::TiledMesh> NavMeshGraph::Mesh() {
    ApplyChanges();
    return mesh;
}

void NavMeshGraph::BeginScan() {
    // Assigning destroys a scan that is still under way, so the new one starts from nothing.
    runningScan = std::make_unique<detail::MeshScan>(detail::MeshLayout(settings, bounds, extraBoxes.Items()), bounds);
}

float NavMeshGraph::ContinueScan() {
    const float progress = runningScan->ScanBatch();
    if (progress >= 1) {
        // A new object, not a refill: whoever still holds the old pointer from `Mesh` keeps the
        // old polygons alive.
        mesh = std::make_shared<detail::TiledMesh>(*runningScan, slot);
        runningScan.reset();
    }
    return progress;
}

void NavMeshGraph::NoteChange(const Bounds& area, bool rescanColliders) {
    if (mesh) mesh->NoteChange(area, rescanColliders);
}

void NavMeshGraph::ApplyChanges() {
    if (mesh) mesh->ApplyChanges();
}

NearestNode NavMeshGraph::FindNearest(Vector3 position, const NodeConstraint& constraint) {
    return mesh ? mesh->FindNearest(position, constraint) : NearestNode();
}

bool NavMeshGraph::AreConnected(const NavNode& from, const NavNode& to) {
    return mesh && mesh->AreConnected(from.id, to.id);
}

int NavMeshGraph::WalkableNodeCount() { return mesh ? mesh->WalkableNodeCount() : 0; }

void NavMeshGraph::Search(const PathRequest& request, const NearestNode& start, const NearestNode& goal,
                          NavPath& path) {
    // The mesh is not checked here. Callers need a start and goal from `FindNearest`, which finds
    // none without a mesh.
    detail::SearchMesh(*mesh, request, start, goal, path);
}

}  // namespace engine
