#pragma once

#include <DetourPathCorridor.h>

#include "engine/navigation/Path.h"
#include "engine/navigation/WallSegment.h"

namespace engine {
class NavMeshGraph;
}

namespace engine::detail {

class TiledMesh;

// A path while it is being walked: the polygons ahead, and the corners that they give from where the walker is. Once
// the polygons are gone, and on graphs that have none, it goes on along the corners that it has.
class MeshCorridor {
public:
    // `graph` is none for a path on another kind of graph.
    MeshCorridor(const NavPath& path, Ref<NavMeshGraph> graph, const TagRules& tags);

    void UpdateCorners(Vector3 position, bool takeShortCuts);
    // Slides along the walls towards the position. None when there are no polygons to keep to.
    std::optional<Vector3> MoveTowards(Vector3 position);
    void CollectWalls(float range, std::vector<WallSegment>& walls);

    bool IsBroken() const { return broken; }
    Vector3 NextCorner() const { return corners.front(); }
    float RemainingDistance(Vector3 position) const;

private:
    // The mesh, as long as the polygons ahead are still part of it.
    TiledMesh* IntactMesh();
    Vector3 Position() const;
    // Moves only if that gets nearer to the target.
    bool TrySlide(TiledMesh& mesh, Vector3 target);
    void SlideOnCourse(TiledMesh& mesh, Vector3 target);
    void FindCorners(TiledMesh& mesh);
    void DropPassedCorner(Vector3 position);

    Weak<NavMeshGraph> graph;
    std::weak_ptr<TiledMesh> scannedMesh;
    TagRules tags;
    dtQueryFilter filter;
    dtPathCorridor corridor;
    std::vector<Vector3> corners;  // never empty; the last is the end of the path
    bool hasPolygons = false;
    bool broken = false;
};

}  // namespace engine::detail
