#include "engine/navigation/detail/TiledMesh.h"

#include <DetourNavMeshBuilder.h>
#include <DetourTileCacheBuilder.h>

#include <bit>
#include <numeric>

#include "engine/navigation/detail/MeshScan.h"
#include "engine/tasks/ParallelFor.h"

namespace engine::detail {
namespace {

// A polygon reference has 22 bits for the numbers of the tile and the polygon.
constexpr int REFERENCE_CAPACITY = 1 << 22;
constexpr unsigned MIN_LAYER_CAPACITY = 256;
constexpr unsigned MAX_LAYER_CAPACITY = 1 << 14;
// A search starts with a small pool of nodes and, when it runs out, is run again with a pool four times as large, up
// to the most that Detour's node numbers allow. A search that fits answers the same whatever the pool's size.
constexpr int FIRST_SEARCH_NODES = 4096;
constexpr int SEARCH_NODES_GROWTH = 4;
constexpr int MAX_SEARCH_NODES = 65535;

// Cells count as covered up to this far from a shape, so that one thinner than a cell still blocks.
constexpr float LEAST_MARGIN_IN_CELLS = 0.49f;

// The tile cache's steps from a layer to polygons. Its own obstacles know no mesh shapes and no large ones, which is
// why the layers are stamped here instead.
class LayerPolygons {
public:
    LayerPolygons() = default;
    LayerPolygons(const LayerPolygons&) = delete;
    LayerPolygons& operator=(const LayerPolygons&) = delete;
    ~LayerPolygons() {
        dtFreeTileCacheContourSet(&allocator, contours);
        dtFreeTileCachePolyMesh(&allocator, mesh);
    }

    bool Build(const MeshLayout& layout, const TileLayer& source, std::vector<std::uint8_t>& areas) {
        dtTileCacheLayerHeader header{};
        header.width = header.height = layout.settings.tileSize;
        std::vector<std::uint8_t> regions(areas.size());
        // Detour only reads the heights and connections.
        dtTileCacheLayer layer{.header = &header,
                               .heights = const_cast<std::uint8_t*>(source.heights.data()),
                               .areas = areas.data(),
                               .cons = const_cast<std::uint8_t*>(source.connections.data()),
                               .regs = regions.data()};

        const int climb = layout.climbInCells;
        if (dtStatusFailed(dtBuildTileCacheRegions(&allocator, layer, climb))) return false;
        if (layer.regCount == 0) return true;
        const float maxError = layout.settings.contourMaxError;
        if (dtStatusFailed(dtBuildTileCacheContours(&allocator, layer, climb, maxError, *contours))) return false;
        return dtStatusSucceed(dtBuildTileCachePolyMesh(&allocator, *contours, *mesh));
    }

    dtTileCachePolyMesh& Mesh() { return *mesh; }

private:
    dtTileCacheAlloc allocator;
    dtTileCacheContourSet* contours = dtAllocTileCacheContourSet(&allocator);
    dtTileCachePolyMesh* mesh = dtAllocTileCachePolyMesh(&allocator);
};

dtNavMeshCreateParams DescribeTile(const MeshLayout& layout, const TileLayer& layer, const dtTileCachePolyMesh& mesh) {
    return {.verts = mesh.verts,
            .vertCount = mesh.nverts,
            .polys = mesh.polys,
            .polyFlags = mesh.flags,
            .polyAreas = mesh.areas,
            .polyCount = mesh.npolys,
            .nvp = DT_VERTS_PER_POLYGON,
            .bmin = {layer.min.x, layer.min.y, layer.min.z},
            .bmax = {layer.max.x, layer.max.y, layer.max.z},
            .walkableHeight = layout.settings.walkableHeight,
            .walkableRadius = layout.settings.characterRadius,
            .walkableClimb = layout.settings.walkableClimb,
            .cs = layout.settings.cellSize,
            .ch = layout.cellHeight};
}

float WidestMargin(const NavMeshSettings& settings) { return settings.characterRadius + settings.cellSize; }

// The space in which a stamp can have an effect on the layer.
Bounds ReachOf(const TileLayer& layer, const NavMeshSettings& settings) {
    const float margin = WidestMargin(settings);
    return Bounds::FromMinMax(layer.min - Vector3(margin, settings.walkableClimb, margin),
                              layer.max + Vector3(margin, settings.walkableHeight, margin));
}

}  // namespace

TiledMesh::TiledMesh(MeshScan& scan, int slot)
    : layout(scan.Layout()),
      slot(slot),
      layers(layout.tiles.Count()),
      palette({.penalty = layout.settings.initialPenalty}),
      searchNodes(FIRST_SEARCH_NODES) {
    for (MeshScan::Tile& tile : scan.Tiles()) layers[tile.index] = std::move(tile.layers);
    for (const ScanBox& box : layout.boxes) {
        if (box.walkable) continue;
        holes.push_back({.footprints = {Footprint::OfBox(box.Pose())}, .isCut = true, .growsByWalkerRadius = true});
    }
    InitDetour();
    std::vector<int> everyTile(layout.tiles.Count());
    std::iota(everyTile.begin(), everyTile.end(), 0);
    RebuildTiles(everyTile);
}

void TiledMesh::InitDetour() {
    unsigned layerCount = 0;
    for (const TileLayers& tile : layers) layerCount += tile.size();
    // Half as many again, for the floors that scanning an area anew may add.
    const int capacity = std::clamp(std::bit_ceil(layerCount * 3 / 2), MIN_LAYER_CAPACITY, MAX_LAYER_CAPACITY);
    maxPolygonsPerTile = REFERENCE_CAPACITY / capacity;

    const dtNavMeshParams parameters{.orig = {layout.tiles.corner.x, layout.bottom, layout.tiles.corner.y},
                                     .tileWidth = layout.tiles.cellSize,
                                     .tileHeight = layout.tiles.cellSize,
                                     .maxTiles = capacity,
                                     .maxPolys = maxPolygonsPerTile};
    if (dtStatusFailed(polygons.init(&parameters)) || dtStatusFailed(query.init(&polygons, searchNodes))) {
        throw InvalidOperationException("A navigation mesh could not be set up");
    }
}

dtStatus TiledMesh::FindPath(const PathEnds& ends, const dtQueryFilter& filter, std::span<dtPolyRef> route,
                             int& count) {
    for (;;) {
        const dtStatus status = query.findPath(ends.from, ends.to, &ends.fromPoint.x, &ends.toPoint.x, &filter,
                                               route.data(), &count, static_cast<int>(route.size()));
        if (!dtStatusDetail(status, DT_OUT_OF_NODES) || searchNodes == MAX_SEARCH_NODES) return status;
        searchNodes = std::min(searchNodes * SEARCH_NODES_GROWTH, MAX_SEARCH_NODES);
        if (dtStatusFailed(query.init(&polygons, searchNodes))) {
            throw InvalidOperationException("A navigation mesh's search could not be given more nodes");
        }
    }
}

void TiledMesh::NoteChange(const Bounds& area, bool rescanColliders) {
    for (int tile : layout.TilesTouching(area, WidestMargin(layout.settings))) staleTiles.insert(tile);
    if (rescanColliders && layout.settings.layerMask != 0) areasToRescan.push_back(area);
}

void TiledMesh::ApplyChanges() {
    if (staleTiles.empty() && areasToRescan.empty()) return;
    for (const Bounds& area : std::exchange(areasToRescan, {})) Rescan(area);
    const std::set<int> stale = std::exchange(staleTiles, {});
    RebuildTiles({stale.begin(), stale.end()});
    islands.clear();
}

void TiledMesh::Rescan(const Bounds& area) {
    MeshScan scan(layout, area);
    scan.ScanRest();
    for (MeshScan::Tile& tile : scan.Tiles()) {
        // No ground at all means that its colliders are not loaded just now. Walks there must go on.
        if (tile.layers.empty()) continue;
        layers[tile.index] = std::move(tile.layers);
        staleTiles.insert(tile.index);
    }
}

// The floors' polygons are built side by side, since each needs only its own layer and areas; the stamps are applied
// before, as they may add to the palette, and the tiles go into the mesh after, one by one in the order asked, as they
// did when each was built in turn: Detour numbers the tiles by the order it is given them.
void TiledMesh::RebuildTiles(const std::vector<int>& tiles) {
    std::vector<FloorBuild> floors = StampFloors(tiles);
    ParallelFor(static_cast<int>(floors.size()), 1, [&](int begin, int end) {
        for (int index = begin; index < end; ++index) BuildFloor(floors[index]);
    });
    std::span<FloorBuild> rest(floors);
    for (int tile : tiles) {
        size_t count = 0;
        while (count < rest.size() && rest[count].tile == tile) ++count;
        PutTile(tile, rest.first(count));
        rest = rest.subspan(count);
    }
}

std::vector<TiledMesh::FloorBuild> TiledMesh::StampFloors(const std::vector<int>& tiles) {
    std::vector<FloorBuild> floors;
    for (int tile : tiles) {
        for (int floor = 0; floor < std::ssize(layers[tile]); ++floor) {
            const TileLayer& layer = layers[tile][floor];
            FloorBuild& built = floors.emplace_back(FloorBuild{.tile = tile, .floor = floor, .areas = layer.areas});
            for (const Stamp* stamp : StampsOn(ReachOf(layer, layout.settings))) Apply(*stamp, layer, built.areas);
        }
    }
    return floors;
}

// Runs beside the other floors' builds: it reads the layout, the layers and the palette, and changes none of them.
void TiledMesh::BuildFloor(FloorBuild& floor) const {
    const TileLayer& layer = layers[floor.tile][floor.floor];
    LayerPolygons built;
    floor.failed = !built.Build(layout, layer, floor.areas);
    dtTileCachePolyMesh& mesh = built.Mesh();
    if (floor.failed || mesh.npolys == 0) return;
    if (mesh.npolys > maxPolygonsPerTile) {
        floor.failed = true;
        return;
    }
    for (int polygon = 0; polygon < mesh.npolys; ++polygon) mesh.flags[polygon] = palette.FlagsOf(mesh.areas[polygon]);

    dtNavMeshCreateParams description = DescribeTile(layout, layer, mesh);
    description.tileX = floor.tile % layout.tiles.width;
    description.tileY = floor.tile / layout.tiles.width;
    description.tileLayer = floor.floor;
    floor.failed = !dtCreateNavMeshData(&description, &floor.data, &floor.size);
}

void TiledMesh::PutTile(int tile, std::span<FloorBuild> floors) {
    const int x = tile % layout.tiles.width;
    const int z = tile / layout.tiles.width;
    const dtMeshTile* old = nullptr;
    while (polygons.getTilesAt(x, z, &old, 1) > 0) polygons.removeTile(polygons.getTileRef(old), nullptr, nullptr);

    for (FloorBuild& floor : floors) {
        if (floor.data && dtStatusFailed(polygons.addTile(floor.data, floor.size, DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(floor.data);
            floor.failed = true;
        }
        floor.data = nullptr;
        if (floor.failed) {
            const TileLayer& layer = layers[tile][floor.floor];
            Log::Warning("[Navigation] Graph [{0}] could not build its tile at [{1}]", slot, layer.min.ToString());
        }
    }
}

std::vector<const Stamp*> TiledMesh::StampsOn(const Bounds& area) const {
    std::vector<const Stamp*> found;
    for (const Stamp& hole : holes) {
        if (hole.GetBounds().Intersects(area)) found.push_back(&hole);
    }
    for (const auto& [owner, bounds, stamp] : Stamps::All()) {
        if (stamp.isCut && !layout.settings.enableCutting) continue;
        if (HasGraph(stamp.graphs, slot) && bounds.Intersects(area)) found.push_back(&stamp);
    }
    return found;
}

void TiledMesh::Apply(const Stamp& stamp, const TileLayer& layer, std::vector<std::uint8_t>& areas) {
    const NavMeshSettings& settings = layout.settings;
    const CellGrid cells{layer.min.XZ(), settings.cellSize, settings.tileSize, settings.tileSize};
    const float growth = stamp.growsByWalkerRadius ? settings.characterRadius : 0;
    const float margin = Math::Max(growth, settings.cellSize * LEAST_MARGIN_IN_CELLS);

    for (const Footprint& footprint : stamp.footprints) {
        footprint.ForEachCoveredCell(cells, margin, [&](int cell) {
            std::uint8_t& area = areas[cell];
            if (area == SurfacePalette::NO_GROUND) return;
            const float ground = layer.min.y + layer.heights[cell] * layout.cellHeight;
            if (!footprint.OverlapsHeights(ground - settings.walkableClimb, ground + settings.walkableHeight)) return;
            area = stamp.isCut ? SurfacePalette::NO_GROUND : palette.AreaOf(stamp.AppliedTo(palette.SurfaceOf(area)));
        });
    }
}

}  // namespace engine::detail
