#pragma once

#include "engine/navigation/NavGraph.h"

namespace engine {

namespace detail {
class MeshScan;
class TiledMesh;
}  // namespace detail

// How a navigation mesh is generated. Lengths are in world units.
struct NavMeshSettings {
    float characterRadius = 0.2f;  // the mesh keeps this far from walls and edges
    float walkableHeight = 1;      // the headroom that a walker needs
    float walkableClimb = 0.35f;
    float maxSlope = 45;
    float cellSize = 0.1f;
    float contourMaxError = 1;  // in cells
    int tileSize = 40;          // in cells; no polygon is larger than a tile
    int layerMask = 0;          // the colliders that are scanned
    bool nearestSearchOnlyXZ = false;
    bool enableCutting = true;
    int initialPenalty = 0;
};

// Polygons over the ground that a walker fits on. Cuts and update boxes reshape it while the game runs.
class NavMeshGraph : public NavGraph {
public:
    NavMeshGraph();
    ~NavMeshGraph() override;

    NavMeshSettings settings;
    Bounds bounds;  // what a scan covers

    // The polygons with every change applied, for the engine's own use; none before the first scan.
    std::shared_ptr<detail::TiledMesh> Mesh();

protected:
    void BeginScan() override;
    float ContinueScan() override;
    void NoteChange(const Bounds& area, bool rescanColliders) override;
    void ApplyChanges() override;
    NearestNode FindNearest(Vector3 position, const NodeConstraint& constraint) override;
    bool AreConnected(const NavNode& from, const NavNode& to) override;
    int WalkableNodeCount() override;
    void Search(const PathRequest& request, const NearestNode& start, const NearestNode& goal, NavPath& path) override;

private:
    REFLECTED(NavMeshGraph);

    std::unique_ptr<detail::MeshScan> runningScan;
    std::shared_ptr<detail::TiledMesh> mesh;
};

}  // namespace engine
