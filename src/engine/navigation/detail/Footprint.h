#pragma once

namespace engine::detail {

// Square cells on the ground, numbered row by row.
struct CellGrid {
    Vector2 corner;
    float cellSize = 1;
    int width = 0;
    int depth = 0;

    int Count() const { return width * depth; }
    Vector2 CenterOf(int x, int z) const { return corner + Vector2(x + 0.5f, z + 0.5f) * cellSize; }

    // Calls visit(x, z) for the cells that the area, widened by the margin, touches when seen from above.
    template <class Visit>
    void ForEachCellIn(const Bounds& area, float margin, Visit visit) const {
        const Vector2 low = (area.Min().XZ() - Vector2(margin, margin) - corner) / cellSize;
        const Vector2 high = (area.Max().XZ() + Vector2(margin, margin) - corner) / cellSize;
        const int firstX = Math::Max(Math::FloorToInt(low.x), 0);
        const int lastX = Math::Min(Math::FloorToInt(high.x), width - 1);
        const int lastZ = Math::Min(Math::FloorToInt(high.y), depth - 1);
        for (int z = Math::Max(Math::FloorToInt(low.y), 0); z <= lastZ; ++z) {
            for (int x = firstX; x <= lastX; ++x) visit(x, z);
        }
    }
};

// A convex shape seen from above, and the heights between which it lies.
class Footprint {
public:
    // The outline of at least one point.
    static Footprint OfPoints(std::span<const Vector3> points);
    // `pose` places a cube of size 1.
    static Footprint OfBox(const Matrix4& pose);
    static Footprint OfDisc(Vector3 center, float radius, float height);

    const Bounds& GetBounds() const { return bounds; }
    bool Covers(Vector2 point, float margin) const;
    bool OverlapsHeights(float low, float high) const { return bounds.Min().y <= high && bounds.Max().y >= low; }

    // Calls visit(index) for the cells whose centre is no farther from the shape than the margin.
    template <class Visit>
    void ForEachCoveredCell(const CellGrid& grid, float margin, Visit visit) const {
        grid.ForEachCellIn(bounds, margin, [&](int x, int z) {
            if (Covers(grid.CenterOf(x, z), margin)) visit(x + z * grid.width);
        });
    }

private:
    std::vector<Vector2> corners;  // anticlockwise; a line has two, a disc one
    float radius = 0;
    Bounds bounds;
};

Bounds BoundsOf(std::span<const Vector3> points);
Vector2 ClosestPointOnSegment(Vector2 point, Vector2 start, Vector2 end);
// The twelve triangles of a cube of size 1 in the pose.
std::vector<Vector3> BoxTriangles(const Matrix4& pose);

inline float GroundDistance(Vector3 a, Vector3 b) { return Vector2::Distance(a.XZ(), b.XZ()); }
inline bool IsFinite(Vector3 point) { return std::isfinite(point.x + point.y + point.z); }

}  // namespace engine::detail
