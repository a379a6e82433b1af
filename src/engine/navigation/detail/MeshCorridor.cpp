/*
 * Keeps a walker on the polygons of its path and works out the corners to head for. UpdateCorners
 * slides the front of a Detour corridor towards the walker, then draws the corners anew from
 * there. Moving and collecting walls both go through IntactMesh first. Once `broken` is set
 * nothing here clears it, and corners are then only dropped from the front as the walker reaches
 * them.
 */
#include "engine/navigation/detail/MeshCorridor.h"

#include "engine/navigation/NavMeshGraph.h"
#include "engine/navigation/detail/TiledMesh.h"

namespace engine::detail {
namespace {

constexpr int SPARE_POLYGONS = 128;  // for those that the walker strays into
constexpr int MAX_CORNERS = 32;
constexpr int MAX_NEARBY_POLYGONS = 16;
constexpr int MAX_WALLS_PER_POLYGON = DT_VERTS_PER_POLYGON * 3;
constexpr float CORNER_REACHED = 0.15f;
constexpr float MAX_STRAY = 0.3f;
constexpr float MOST_LEFT_UNDONE = 0.99f;  // of the step, for a slide to count
constexpr float EDGE_CLEARANCE = 0.2f;     // of the step

}  // namespace

// The path needs at least one point, and with a graph at least one node, since the first of each
// is read unchecked.
MeshCorridor::MeshCorridor(const NavPath& path, Ref<NavMeshGraph> graph, const TagRules& tags)
    : graph(graph), tags(tags), corners(path.points.begin(), path.points.end()) {
    if (!graph) return;
    const std::shared_ptr<TiledMesh> mesh = graph->Mesh();
    scannedMesh = mesh;
    filter = mesh->Palette().MakeFilter(tags);

    std::vector<dtPolyRef> polygons;
    for (const NavNode& node : path.nodes.Items()) polygons.push_back(node.id);
    corridor.init(polygons.size() + SPARE_POLYGONS);
    // reset() sets the position but cuts the corridor to one polygon; setCorridor() then brings
    // the rest and leaves the position alone. The order matters.
    corridor.reset(polygons.front(), &corners.front().x);
    corridor.setCorridor(&corners.back().x, polygons.data(), polygons.size());
    hasPolygons = true;
}

TiledMesh* MeshCorridor::IntactMesh() {
    if (!hasPolygons || broken) return nullptr;
    const std::shared_ptr<TiledMesh> mesh = graph ? graph->Mesh() : nullptr;
    // Polygon references mean nothing in another mesh, so a replaced mesh breaks the corridor. The
    // null test comes first because the later ones use the mesh.
    broken = !mesh || mesh != scannedMesh.lock() || !corridor.isValid(corridor.getPathCount(), &mesh->Query(), &filter);
    return broken ? nullptr : mesh.get();
}

std::optional<Vector3> MeshCorridor::MoveTowards(Vector3 position) {
    TiledMesh* mesh = IntactMesh();
    if (!mesh) return std::nullopt;
    if (!TrySlide(*mesh, position)) SlideOnCourse(*mesh, position);
    return mesh->OnGround(corridor.getFirstPoly(), Position());
}

// Detour does not see a wall along a tile's edge when part of that edge is open. A step into such a wall sticks, or
// ends at some other wall. This takes the part of the step that leads on to the corner, just clear of the edge.
void MeshCorridor::SlideOnCourse(TiledMesh& mesh, Vector3 target) {
    const Vector3 from = Position();
    // The part of the step that points at the corner: 0.3 towards it and 0.4 sideways gives 0.3.
    const float headway = Vector2::Dot((target - from).XZ(), (NextCorner() - from).XZ().Normalized());
    if (headway <= 0) return;

    const Vector3 onCourse = Vector3::MoveTowards(from, NextCorner(), headway);
    for (int ahead = 0; ahead < Math::Min(corridor.getPathCount(), MAX_NEARBY_POLYGONS); ++ahead) {
        const Vector3 inside = mesh.NodeOf(corridor.getPath()[ahead]).position;
        if (TrySlide(mesh, Vector3::MoveTowards(onCourse, inside, headway * EDGE_CLEARANCE))) return;
    }
}

bool MeshCorridor::TrySlide(TiledMesh& mesh, Vector3 target) {
    std::array<dtPolyRef, MAX_NEARBY_POLYGONS> crossed;
    int crossedCount = 0;
    Vector3 reached;
    // A dry run that leaves the corridor as it is, so that a step can still be refused.
    mesh.Query().moveAlongSurface(corridor.getFirstPoly(), corridor.getPos(), &target.x, &filter, &reached.x,
                                  crossed.data(), &crossedCount, MAX_NEARBY_POLYGONS);
    // With 0.5 to go, the slide must end less than 0.495 from the target. A walker already there
    // has 0 to go and gets false too.
    if (GroundDistance(reached, target) >= GroundDistance(Position(), target) * MOST_LEFT_UNDONE) return false;
    return corridor.movePosition(&target.x, &mesh.Query(), &filter);
}

Vector3 MeshCorridor::Position() const {
    const float* position = corridor.getPos();
    return {position[0], position[1], position[2]};
}

void MeshCorridor::UpdateCorners(Vector3 position, bool takeShortCuts) {
    const std::optional<Vector3> reached = MoveTowards(position);
    // The corridor could not follow, so its corners would start from a place where the walker is
    // not.
    if (reached && GroundDistance(*reached, position) > MAX_STRAY) broken = true;
    if (!reached || broken) {
        DropPassedCorner(position);
        return;
    }

    // Not null here: MoveTowards gives a position only after finding this mesh alive.
    TiledMesh& mesh = *scannedMesh.lock();
    FindCorners(mesh);
    // The short cut goes by line of sight and does not weigh costs, so it needs ground of uniform
    // cost. It can change the polygons, hence the second search.
    if (takeShortCuts && corners.size() > 1 && mesh.Palette().IsUniformFor(tags)) {
        corridor.optimizePathVisibility(&corners[1].x, GroundDistance(*reached, corners[1]), &mesh.Query(), &filter);
        FindCorners(mesh);
    }
}

void MeshCorridor::FindCorners(TiledMesh& mesh) {
    const Vector3 end = corners.back();
    std::array<unsigned char, MAX_CORNERS> flags;
    std::array<dtPolyRef, MAX_CORNERS> polygons;
    corners.resize(MAX_CORNERS);
    corners.resize(
        corridor.findCorners(&corners[0].x, flags.data(), polygons.data(), MAX_CORNERS, &mesh.Query(), &filter));
    // Detour gives no corners when the walker is all but on the target, and stops early when 32
    // are not enough. Either way the end is put back.
    if (corners.empty() || !(flags[corners.size() - 1] & DT_STRAIGHTPATH_END)) corners.push_back(end);
}

void MeshCorridor::DropPassedCorner(Vector3 position) {
    if (corners.size() > 1 && GroundDistance(position, corners.front()) < CORNER_REACHED)
        corners.erase(corners.begin());
}

float MeshCorridor::RemainingDistance(Vector3 position) const {
    float distance = 0;
    // Each leg starts at the corner before: 2 to the first corner and 3 on to the second make 5.
    for (Vector3 corner : corners) distance += GroundDistance(std::exchange(position, corner), corner);
    return distance;
}

void MeshCorridor::CollectWalls(float range, std::vector<WallSegment>& walls) {
    TiledMesh* mesh = IntactMesh();
    if (!mesh) return;

    std::array<dtPolyRef, MAX_NEARBY_POLYGONS> nearby;
    int nearbyCount = 0;
    mesh->Query().findLocalNeighbourhood(corridor.getFirstPoly(), corridor.getPos(), range, &filter, nearby.data(),
                                         nullptr, &nearbyCount, MAX_NEARBY_POLYGONS);

    const Vector2 position = Position().XZ();
    std::array<WallSegment, MAX_WALLS_PER_POLYGON> found;
    for (dtPolyRef polygon : std::span(nearby.data(), nearbyCount)) {
        int count = 0;
        // Without an array for neighbours Detour gives walls only, no open stretches. It writes
        // six floats for each, which WallSegment has to match.
        mesh->Query().getPolyWallSegments(polygon, &filter, &found[0].start.x, nullptr, &count, MAX_WALLS_PER_POLYGON);
        for (const WallSegment& wall : std::span(found.data(), count)) {
            if (Vector2::Distance(wall.ClosestPointTo(position), position) < range) walls.push_back(wall);
        }
    }
}

}  // namespace engine::detail
