#pragma once

#include "engine/navigation/detail/MeshLayout.h"

struct rcHeightfield;

namespace engine {
struct ColliderGeometry;
}

namespace engine::detail {

// Turns the colliders and the extra boxes into the layers of some tiles. The geometry is read at once; the tiles are
// worked through a batch at a time, on all cores.
class MeshScan {
public:
    struct Tile {
        int index = 0;
        TileLayers layers;
        std::vector<int> triangles;
        std::vector<int> solids;
    };

    // Covers the tiles that the area touches.
    MeshScan(MeshLayout layout, const Bounds& area);

    // Gives the fraction done.
    float ScanBatch();
    void ScanRest();

    const MeshLayout& Layout() const { return layout; }
    std::span<Tile> Tiles() { return tiles; }

private:
    struct Triangle {
        std::array<Vector3, 3> corners;
        bool walkable;
    };

    // The inside of a convex collider, which would otherwise be scanned as a room.
    struct Solid {
        struct Face {
            Vector3 outward;
            float distance;
        };

        explicit Solid(std::span<const Vector3> triangles);
        // False when the upright line through the point misses the solid.
        bool HeightsAt(Vector2 point, float& low, float& high) const;

        Bounds bounds;
        std::vector<Face> faces;
    };

    int Border() const { return layout.radiusInCells + 2; }
    float BorderWidth() const { return Border() * layout.settings.cellSize; }

    void Gather();
    void Add(const ColliderGeometry& geometry);
    void SortIntoTiles();
    void Rasterize(const Tile& tile, rcHeightfield& field) const;
    void Fill(const Solid& solid, const CellGrid& cells, rcHeightfield& field) const;
    TileLayers ScanTile(const Tile& tile) const;

    MeshLayout layout;
    std::vector<Triangle> triangles;
    std::vector<Solid> solids;
    std::vector<Tile> tiles;
    int tilesDone = 0;
};

}  // namespace engine::detail
