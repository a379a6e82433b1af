/*
 * Answers questions about the finished polygons: the nearest node to a point, the ground height
 * there, and whether two polygons are connected. FindNearest widens a square around the point
 * until no place outside it could be nearer, and each candidate is put on the scanned ground
 * before it is compared. Connectivity comes from island labels that AreConnected fills in when
 * they are empty, and ApplyChanges clears them after tiles are rebuilt.
 */
#include "engine/navigation/detail/TiledMesh.h"

namespace engine::detail {
namespace {

constexpr float FIRST_SEARCH_RADIUS = 0.05f;
constexpr float SEARCH_RADIUS_GROWTH = 4;
constexpr float SAME_DISTANCE = 1e-4f;

// Passes the polygons that Detour hands over in batches to a callable, one at a time.
template <class Visit>
class PolygonVisitor final : public dtPolyQuery {
public:
    explicit PolygonVisitor(Visit visit) : visit(visit) {}

    void process(const dtMeshTile*, dtPoly**, dtPolyRef* polygons, int count) override {
        for (dtPolyRef polygon : std::span(polygons, count)) visit(polygon);
    }

private:
    Visit visit;
};

template <class Visit>
void ForEachWalkablePolygon(const dtNavMesh& mesh, const SurfacePalette& palette, Visit visit) {
    for (int tileNumber = 0; tileNumber < mesh.getMaxTiles(); ++tileNumber) {
        const dtMeshTile* tile = mesh.getTile(tileNumber);
        // A slot without a header holds no tile at present.
        if (!tile->header) continue;
        const dtPolyRef first = mesh.getPolyRefBase(tile);
        for (int number = 0; number < tile->header->polyCount; ++number) {
            // The polygon's number sits in the lowest bits of a reference, so adding it to the
            // tile's base gives the polygon's own reference.
            if (palette.SurfaceOf(tile->polys[number].getArea()).walkable) visit(first + number);
        }
    }
}

// Between places that are equally near, the height decides.
bool IsBetter(float distance, Vector3 point, const NearestNode& best, Vector3 wanted) {
    if (distance < best.distance - SAME_DISTANCE) return true;
    if (distance > best.distance + SAME_DISTANCE) return false;
    return Math::Abs(point.y - wanted.y) < Math::Abs(best.position.y - wanted.y);
}

}  // namespace

NavNode TiledMesh::NodeOf(dtPolyRef polygon) const {
    const dtMeshTile* tile = nullptr;
    const dtPoly* shape = nullptr;
    // This lookup does not check the reference, so it must belong to a tile that is still in the
    // mesh.
    polygons.getTileAndPolyByRefUnsafe(polygon, &tile, &shape);

    Vector3 sum;
    for (int corner : std::span(shape->verts, shape->vertCount)) {
        const float* coordinates = &tile->verts[corner * 3];
        sum += Vector3(coordinates[0], coordinates[1], coordinates[2]);
    }
    // The node's position is the mean of its corners, at polygon height and not on the scanned
    // ground.
    return {palette.SurfaceOf(shape->getArea()), slot, polygon, sum / shape->vertCount};
}

Vector3 TiledMesh::OnGround(dtPolyRef polygon, Vector3 point) const {
    const dtMeshHeader& tile = *polygons.getTileByRef(polygon)->header;
    // Matches BuildFloor, which splits the tile index into x and y and stores the floor number as
    // the tile's layer.
    const TileLayer& layer = layers[tile.x + tile.y * layout.tiles.width][tile.layer];
    const int side = layout.settings.tileSize;
    // Taking off half a cell puts whole numbers at cell centres. A point 2.25 cells in becomes
    // 1.75, so cell 1 weighs 0.25 and cell 2 weighs 0.75.
    const Vector2 inCells = (point - layer.min).XZ() / layout.settings.cellSize - Vector2(0.5f, 0.5f);
    const int left = Math::FloorToInt(inCells.x);
    const int front = Math::FloorToInt(inCells.y);

    // A blend of the four cells round the point, as far as they are ground.
    float weightedHeights = 0;
    float weights = 0;
    for (int z = Math::Max(front, 0); z <= Math::Min(front + 1, side - 1); ++z) {
        for (int x = Math::Max(left, 0); x <= Math::Min(left + 1, side - 1); ++x) {
            // These are the areas as scanned, since stamps are applied to a copy; a cut does not
            // change the height read here.
            if (layer.areas[x + z * side] == SurfacePalette::NO_GROUND) continue;
            const float weight = (1 - Math::Abs(inCells.x - x)) * (1 - Math::Abs(inCells.y - z));
            weightedHeights += weight * layer.heights[x + z * side];
            weights += weight;
        }
    }
    // Dividing by the weights makes up for cells left out at edges and gaps. With no ground around
    // it the point stays as it was.
    return weights > 0 ? point.WithY(layer.min.y + weightedHeights / weights * layout.cellHeight) : point;
}

NearestNode TiledMesh::FindNearest(Vector3 position, const NodeConstraint& constraint) const {
    const float toBounds = GroundDistance(position, layout.bounds.ClosestPoint(position));
    const float acrossBounds = layout.bounds.Size().XZ().Magnitude();
    // The distance to the bounds plus their diagonal reaches the far side, so searching wider
    // would find nothing new.
    const float lastRadius = Math::Min(constraint.maxDistance, toBounds + acrossBounds);

    NearestNode best;
    if (toBounds > constraint.maxDistance) return best;
    for (float beyond = FIRST_SEARCH_RADIUS;; beyond *= SEARCH_RADIUS_GROWTH) {
        const float radius = Math::Min(toBounds + beyond, lastRadius);
        SearchWithin(radius, position, constraint, best);
        // A find within the radius cannot be beaten from outside the square. One beyond it can, so
        // the search widens from 0.05 past the bounds to 0.2, 0.8 and so on.
        if (best.distance <= radius || !(radius < lastRadius)) return best;
    }
}

void TiledMesh::SearchWithin(float radius, Vector3 position, const NodeConstraint& constraint,
                             NearestNode& best) const {
    const bool fromAbove = constraint.fromAbove || layout.settings.nearestSearchOnlyXZ;
    PolygonVisitor visitor([&](dtPolyRef polygon) {
        Vector3 point;
        query.closestPointOnPoly(polygon, &position.x, &point.x, nullptr);
        const float groundDistance = GroundDistance(point, position);
        // The full distance is at least the ground distance, so this candidate cannot win and the
        // height blend is spared.
        if (groundDistance > best.distance + SAME_DISTANCE) return;

        point = OnGround(polygon, point);
        const float distance = fromAbove ? groundDistance : Vector3::Distance(point, position);
        if (distance > constraint.maxDistance || !IsBetter(distance, point, best, position)) return;
        NavNode node = NodeOf(polygon);
        if (constraint.Accepts(node)) best = {std::move(node), point, distance};
    });

    const Vector3 low = layout.bounds.Min() - Vector3::ONE;
    const Vector3 high = layout.bounds.Max() + Vector3::ONE;
    const Vector3 reach(radius, Math::INFINITE, radius);
    // The clamp keeps the box finite in height, as an infinite reach would leave it no usable
    // centre.
    const Bounds box = Bounds::FromMinMax(Vector3::Max(position - reach, low), Vector3::Min(position + reach, high));
    // A default filter takes polygons that have some flag set. FlagsOf gives unwalkable ones a
    // flag too, so it is the constraint that decides about them.
    static const dtQueryFilter EVERY_POLYGON;
    query.queryPolygons(&box.center.x, &box.extents.x, &EVERY_POLYGON, &visitor);
}

int TiledMesh::WalkableNodeCount() const {
    int count = 0;
    ForEachWalkablePolygon(polygons, palette, [&](dtPolyRef) { ++count; });
    return count;
}

bool TiledMesh::AreConnected(dtPolyRef from, dtPolyRef to) {
    if (!polygons.isValidPolyRef(from) || !polygons.isValidPolyRef(to)) return false;
    if (islands.empty()) LabelIslands();
    // Unwalkable polygons keep the label 0, so one of them is not connected even to itself.
    return IslandOf(from) != 0 && IslandOf(from) == IslandOf(to);
}

dtPolyRef& TiledMesh::IslandOf(dtPolyRef polygon) {
    std::vector<dtPolyRef>& ofTile = islands[polygons.decodePolyIdTile(polygon)];
    if (ofTile.empty()) ofTile.resize(polygons.getTileByRef(polygon)->header->polyCount);
    return ofTile[polygons.decodePolyIdPoly(polygon)];
}

void TiledMesh::LabelIslands() {
    islands.resize(polygons.getMaxTiles());
    ForEachWalkablePolygon(polygons, palette, [this](dtPolyRef polygon) {
        if (IslandOf(polygon) == 0) LabelIsland(polygon);
    });
}

void TiledMesh::LabelIsland(dtPolyRef seed) {
    // A flood fill over Detour's links. A polygon may be pushed several times; the label check
    // drops the repeats and ends cycles.
    std::vector<dtPolyRef> open{seed};
    while (!open.empty()) {
        const dtPolyRef polygon = open.back();
        open.pop_back();
        const dtMeshTile* tile = nullptr;
        const dtPoly* shape = nullptr;
        polygons.getTileAndPolyByRefUnsafe(polygon, &tile, &shape);
        if (IslandOf(polygon) != 0 || !palette.SurfaceOf(shape->getArea()).walkable) continue;

        IslandOf(polygon) = seed;
        for (unsigned link = shape->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
            open.push_back(tile->links[link].ref);
        }
    }
}

}  // namespace engine::detail
