#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <set>
#include <span>

#include "engine/navigation/detail/MeshLayout.h"
#include "engine/navigation/detail/Stamp.h"
#include "engine/navigation/detail/SurfacePalette.h"

namespace engine::detail {

class MeshScan;

// The polygons and points where a search starts and ends.
struct PathEnds {
    dtPolyRef from = 0;
    dtPolyRef to = 0;
    Vector3 fromPoint;
    Vector3 toPoint;
};

// The outcome of one scan: the scanned layers of every tile, and Detour polygons built from them under the stamps in
// force. Building is in TiledMesh.cpp, the queries are in TiledMeshQueries.cpp.
class TiledMesh {
public:
    // Takes the layers out of a finished scan.
    TiledMesh(MeshScan& scan, int slot);

    void NoteChange(const Bounds& area, bool rescanColliders);
    void ApplyChanges();

    NearestNode FindNearest(Vector3 position, const NodeConstraint& constraint) const;
    NavNode NodeOf(dtPolyRef polygon) const;
    // The point put on the scanned ground, which follows bumps and slopes that the polygon cuts across.
    Vector3 OnGround(dtPolyRef polygon, Vector3 point) const;
    bool AreConnected(dtPolyRef from, dtPolyRef to);
    // Detour's search for a route of polygons, given more nodes and run again as often as it runs out of them.
    dtStatus FindPath(const PathEnds& ends, const dtQueryFilter& filter, std::span<dtPolyRef> route, int& count);
    int SearchNodeCapacity() const { return searchNodes; }
    int WalkableNodeCount() const;

    const NavMeshSettings& Settings() const { return layout.settings; }
    const SurfacePalette& Palette() const { return palette; }
    dtNavMeshQuery& Query() { return query; }

private:
    // One floor of a tile on its way into the mesh: its stamped areas, then the Detour data built from them.
    struct FloorBuild {
        int tile = 0;
        int floor = 0;
        std::vector<std::uint8_t> areas;
        unsigned char* data = nullptr;  // none when the floor has no polygons, or failed
        int size = 0;
        bool failed = false;
    };

    void InitDetour();
    void Rescan(const Bounds& area);
    void RebuildTiles(const std::vector<int>& tiles);
    std::vector<FloorBuild> StampFloors(const std::vector<int>& tiles);
    void BuildFloor(FloorBuild& floor) const;
    void PutTile(int tile, std::span<FloorBuild> floors);
    std::vector<const Stamp*> StampsOn(const Bounds& area) const;
    void Apply(const Stamp& stamp, const TileLayer& layer, std::vector<std::uint8_t>& areas);

    void SearchWithin(float radius, Vector3 position, const NodeConstraint& constraint, NearestNode& best) const;
    void LabelIslands();
    void LabelIsland(dtPolyRef seed);
    dtPolyRef& IslandOf(dtPolyRef polygon);

    MeshLayout layout;
    int slot;
    std::vector<TileLayers> layers;  // by tile
    std::vector<Stamp> holes;
    SurfacePalette palette;

    std::set<int> staleTiles;
    std::vector<Bounds> areasToRescan;

    dtNavMesh polygons;
    dtNavMeshQuery query;
    int searchNodes;
    int maxPolygonsPerTile = 0;
    // By Detour's tile and polygon numbers: the first polygon of the island. Empty until asked for after a change.
    std::vector<std::vector<dtPolyRef>> islands;
};

}  // namespace engine::detail
