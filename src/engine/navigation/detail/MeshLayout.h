#pragma once

#include "engine/navigation/NavMeshGraph.h"
#include "engine/navigation/detail/Footprint.h"

namespace engine::detail {

// One floor of one tile as the scan found it, cell by cell. Cuts are applied to a copy.
struct TileLayer {
    Vector3 min;
    Vector3 max;
    std::vector<std::uint8_t> heights;  // in cell heights over `min`
    std::vector<std::uint8_t> areas;
    std::vector<std::uint8_t> connections;
};

using TileLayers = std::vector<TileLayer>;

// What one scan is made from, and how its space divides into tiles and cells.
struct MeshLayout {
    // Throws for settings that no mesh can be built with.
    MeshLayout(const NavMeshSettings& settings, const Bounds& bounds, std::span<const ScanBox> boxes);

    // The cells of a tile, with this many more on each side.
    CellGrid CellsOfTile(int tile, int border = 0) const;
    std::vector<int> TilesTouching(const Bounds& area, float margin) const;

    NavMeshSettings settings;
    Bounds bounds;
    std::vector<ScanBox> boxes;

    CellGrid tiles;
    float cellHeight;
    float bottom;  // of the lowest cell
    int radiusInCells;
    int heightInCells;
    int climbInCells;
};

}  // namespace engine::detail
