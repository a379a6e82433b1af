/*
 * Turns triangles and convex solids into layers of walkable ground, tile by tile, with Recast. The
 * constructor picks the tiles, gathers the geometry and files it under each tile by index. The
 * batches then only read those shared lists, and each task writes the layers of its own tiles, so
 * tiles can be scanned side by side. Within a tile, the geometry is drawn into columns of spans,
 * filtered, shrunk by the walker's radius and split into floors.
 */
#include "engine/navigation/detail/MeshScan.h"

#include <Recast.h>

#include <numeric>

#include "engine/physics/ColliderGeometry.h"
#include "engine/tasks/ParallelFor.h"

namespace engine::detail {
namespace {

constexpr int TILES_PER_BATCH = 48;

Vector3 NormalOf(std::span<const Vector3> corners) {
    const Vector3 cross = Vector3::Cross(corners[1] - corners[0], corners[2] - corners[0]);
    const float length = cross.Magnitude();
    // A triangle without area gets a zero normal. As a face of a solid it then limits nothing,
    // since its distance is 0 as well.
    return length > 0 ? cross / length : Vector3::ZERO;
}

void Require(bool succeeded) {
    if (!succeeded) throw InvalidOperationException("A tile of a navigation mesh could not be scanned");
}

// The last tiles of each row and column reach past the bounds.
void DropCellsBeyond(Vector2 limit, const CellGrid& cells, rcCompactHeightfield& ground) {
    for (int index = 0; index < cells.Count(); ++index) {
        const Vector2 center = cells.CenterOf(index % cells.width, index / cells.width);
        // With bounds 10 wide and tiles of 4, three tiles reach to 12, and the cells centred past
        // 10 lose their ground on every floor.
        if (center.x <= limit.x && center.y <= limit.y) continue;
        std::fill_n(ground.areas + ground.cells[index].index, ground.cells[index].count, RC_NULL_AREA);
    }
}

TileLayer CopyOf(const rcHeightfieldLayer& layer) {
    // The scan gives the top of the cell that holds a surface; the surface is taken to be in its middle.
    const float toSurface = layer.ch / 2;
    const int count = layer.width * layer.height;
    return {.min = {layer.bmin[0], layer.bmin[1] - toSurface, layer.bmin[2]},
            .max = {layer.bmax[0], layer.bmax[1] - toSurface, layer.bmax[2]},
            .heights = {layer.heights, layer.heights + count},
            .areas = {layer.areas, layer.areas + count},
            .connections = {layer.cons, layer.cons + count}};
}

}  // namespace

MeshScan::Solid::Solid(std::span<const Vector3> triangles) : bounds(BoundsOf(triangles)) {
    const Vector3 inside = std::accumulate(triangles.begin(), triangles.end(), Vector3::ZERO) / triangles.size();
    for (size_t first = 0; first + 2 < triangles.size(); first += 3) {
        Vector3 outward = NormalOf(triangles.subspan(first, 3));
        // The order of a triangle's corners is not relied on: the mean of all corners lies inside
        // a convex shape, so a normal that points towards it is turned round.
        if (Vector3::Dot(outward, triangles[first] - inside) < 0) outward = -outward;
        faces.push_back({outward, Vector3::Dot(outward, triangles[first])});
    }
}

bool MeshScan::Solid::HeightsAt(Vector2 point, float& low, float& high) const {
    constexpr float UPRIGHT = 1e-4f;
    low = bounds.Min().y;
    high = bounds.Max().y;
    for (const Face& face : faces) {
        // What the plane leaves for height at this point. A top at 2 has outward.y 1 and room 2,
        // so `high` becomes 2; an underside at 0.5 has outward.y -1 and room -0.5, so `low`
        // becomes 0.5. An upright face has no height to give and can only rule the point out.
        const float room = face.distance - Vector2::Dot(face.outward.XZ(), point);
        if (face.outward.y > UPRIGHT) {
            high = Math::Min(high, room / face.outward.y);
        } else if (face.outward.y < -UPRIGHT) {
            low = Math::Max(low, room / face.outward.y);
        } else if (room < 0) {
            return false;
        }
    }
    return low < high;
}

MeshScan::MeshScan(MeshLayout layout, const Bounds& area) : layout(std::move(layout)) {
    // The parameter has been moved from by now, so the member must be named. The margin takes in
    // tiles whose border the area touches, as their ground depends on it too.
    for (int index : this->layout.TilesTouching(area, BorderWidth())) tiles.push_back({.index = index});
    if (tiles.empty()) return;
    Gather();
    SortIntoTiles();
}

void MeshScan::Gather() {
    for (const ScanBox& box : layout.boxes) {
        if (box.walkable) Add({.triangles = BoxTriangles(box.Pose()), .convex = true});
    }
    if (layout.settings.layerMask == 0) return;

    // Takes the first and last tile for opposite corners of the block, so the tiles must stay in
    // the order they were found.
    const CellGrid first = layout.CellsOfTile(tiles.front().index, Border());
    const CellGrid last = layout.CellsOfTile(tiles.back().index, Border());
    const Bounds reach =
        Bounds::FromMinMax(Vector3::FromXZ(first.corner, layout.bounds.Min().y),
                           Vector3::FromXZ(last.CenterOf(last.width, last.depth), layout.bounds.Max().y));
    for (const ColliderGeometry& collider : CollectColliderGeometry(reach, layout.settings.layerMask)) Add(collider);
}

void MeshScan::Add(const ColliderGeometry& geometry) {
    const std::span<const Vector3> corners = geometry.triangles;
    if (corners.size() < 3) return;

    // The small allowance lets a slope of exactly the limit pass: at 45 degrees, 0.7071 becomes
    // 0.7070.
    const float steepest = Math::Cos(layout.settings.maxSlope * Math::DEG_TO_RAD) - 1e-4f;
    for (size_t first = 0; first + 2 < corners.size(); first += 3) {
        const bool walkable = Math::Abs(NormalOf(corners.subspan(first, 3)).y) >= steepest;
        triangles.push_back({{corners[first], corners[first + 1], corners[first + 2]}, walkable});
    }
    // A lower solid has no room inside for a walker to stand, so it needs no filling.
    if (geometry.convex && BoundsOf(corners).Size().y >= layout.settings.walkableHeight) solids.emplace_back(corners);
}

void MeshScan::SortIntoTiles() {
    // Ground that is drawn after a wall in the same cell would make the top of the wall walkable.
    std::ranges::partition(triangles, &Triangle::walkable);

    std::vector<Tile*> tileAt(layout.tiles.Count());
    for (Tile& tile : tiles) tileAt[tile.index] = &tile;
    const auto enter = [&](const Bounds& bounds, std::vector<int> Tile::* list, int item) {
        layout.tiles.ForEachCellIn(bounds, BorderWidth(), [&](int x, int z) {
            if (Tile* tile = tileAt[x + z * layout.tiles.width]) (tile->*list).push_back(item);
        });
    };
    // The lists hold indices, so the triangles must not be reordered after this. Going upwards
    // keeps the walkable ones first in each tile's list.
    for (int i = 0; i < std::ssize(triangles); ++i) enter(BoundsOf(triangles[i].corners), &Tile::triangles, i);
    for (int i = 0; i < std::ssize(solids); ++i) enter(solids[i].bounds, &Tile::solids, i);
}

float MeshScan::ScanBatch() {
    const int count = Math::Min(TILES_PER_BATCH, static_cast<int>(tiles.size()) - tilesDone);
    ParallelFor(count, 1, [this](int begin, int end) {
        for (Tile& tile : Tiles().subspan(tilesDone + begin, end - begin)) tile.layers = ScanTile(tile);
    });
    // Moved on only after the batch, because the tasks read it to find their tiles. For 100 tiles
    // the fractions given are 0.48, 0.96 and 1.
    tilesDone += count;
    return tiles.empty() ? 1 : static_cast<float>(tilesDone) / tiles.size();
}

void MeshScan::ScanRest() {
    while (tilesDone < std::ssize(tiles)) ScanBatch();
}

void MeshScan::Rasterize(const Tile& tile, rcHeightfield& field) const {
    rcContext context(false);
    const CellGrid cells = layout.CellsOfTile(tile.index, Border());
    const Vector3 min = Vector3::FromXZ(cells.corner, layout.bottom);
    const Vector3 max = Vector3::FromXZ(cells.corner + Vector2(cells.width, cells.depth) * cells.cellSize,
                                        layout.bounds.Max().y + layout.cellHeight);
    Require(rcCreateHeightfield(&context, field, cells.width, cells.depth, &min.x, &max.x, cells.cellSize,
                                layout.cellHeight));

    for (int index : tile.triangles) {
        const auto& [corners, walkable] = triangles[index];
        Require(rcRasterizeTriangle(&context, &corners[0].x, &corners[1].x, &corners[2].x,
                                    walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, field, layout.climbInCells));
    }
    // Filling does not spoil a walkable top: where spans merge with tops within climbing height of
    // each other, Recast keeps the walkable area.
    for (int index : tile.solids) Fill(solids[index], cells, field);

    // This can make low obstacles walkable, so the test for headroom has to come after it.
    rcFilterLowHangingWalkableObstacles(&context, layout.climbInCells, field);
    rcFilterWalkableLowHeightSpans(&context, layout.heightInCells, field);
}

void MeshScan::Fill(const Solid& solid, const CellGrid& cells, rcHeightfield& field) const {
    rcContext context(false);
    const auto levelOf = [&](float height) {
        // A solid may reach out of the field, and levels must not. With cells 0.2 high from -0.1,
        // a height of 2 is 10.5 cells up and gives level 10.
        const float withinField = Math::Clamp(height, field.bmin[1], field.bmax[1]);
        return Math::FloorToInt((withinField - field.bmin[1]) / field.ch);
    };
    cells.ForEachCellIn(solid.bounds, 0, [&](int x, int z) {
        float low = 0;
        float high = 0;
        if (!solid.HeightsAt(cells.CenterOf(x, z), low, high) || levelOf(low) == levelOf(high)) return;
        Require(rcAddSpan(&context, field, x, z, levelOf(low), levelOf(high), RC_NULL_AREA, layout.climbInCells));
    });
}

TileLayers MeshScan::ScanTile(const Tile& tile) const {
    if (tile.triangles.empty()) return {};

    rcHeightfield field;
    Rasterize(tile, field);

    rcContext context(false);
    rcCompactHeightfield ground;
    Require(rcBuildCompactHeightfield(&context, layout.heightInCells, layout.climbInCells, field, ground));
    Require(rcErodeWalkableArea(&context, layout.radiusInCells, ground));
    // Done after the erosion, which would otherwise treat the limit as a wall and eat into ground
    // inside the bounds.
    DropCellsBeyond(layout.bounds.Max().XZ(), layout.CellsOfTile(tile.index, Border()), ground);

    rcHeightfieldLayerSet floors;
    Require(rcBuildHeightfieldLayers(&context, ground, Border(), layout.heightInCells, floors));
    TileLayers layers;
    for (const rcHeightfieldLayer& floor : std::span(floors.layers, floors.nlayers)) layers.push_back(CopyOf(floor));
    return layers;
}

}  // namespace engine::detail
