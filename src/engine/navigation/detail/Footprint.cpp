/*
 * Turns points, boxes and discs into convex outlines seen from above, and tells whether a place on
 * the ground lies within a margin of them. Points and boxes go through ConvexHull, while a disc is
 * a single corner with a radius. Covers relies on the anticlockwise order that the hull gives.
 */
#include "engine/navigation/detail/Footprint.h"

namespace engine::detail {
namespace {

// Bits 0, 1 and 2 of a corner's number choose its side along x, y and z.
std::array<Vector3, 8> BoxCorners(const Matrix4& pose) {
    std::array<Vector3, 8> corners;
    for (int corner = 0; corner < 8; ++corner) {
        // Corner 5 is binary 101, so it lies on the far side along x and z and the near side along
        // y: (0.5, -0.5, 0.5) before the pose.
        const Vector3 side(corner & 1, corner >> 1 & 1, corner >> 2 & 1);
        corners[corner] = pose.MultiplyPoint3x4(side - Vector3::ONE * 0.5f);
    }
    return corners;
}

bool TurnsLeft(Vector2 a, Vector2 b, Vector2 c) { return Vector2::Cross(b - a, c - a) > 0; }

// One half of the hull of points that are sorted along x, without its last point.
void AppendHalfHull(const std::vector<Vector2>& sorted, std::vector<Vector2>& hull) {
    // The second half must not remove corners of the first.
    const size_t first = hull.size();
    for (Vector2 point : sorted) {
        while (hull.size() >= first + 2 && !TurnsLeft(hull[hull.size() - 2], hull.back(), point)) hull.pop_back();
        hull.push_back(point);
    }
    // The last point is also the first of the other half, which adds it.
    hull.pop_back();
}

std::vector<Vector2> ConvexHull(std::vector<Vector2> points) {
    if (points.size() < 3) return points;
    std::ranges::sort(points, {}, [](Vector2 point) { return std::pair(point.x, point.y); });
    std::vector<Vector2> hull;
    AppendHalfHull(points, hull);
    // Going back through the points with the same left turns gives the opposite side of the
    // outline.
    std::ranges::reverse(points);
    AppendHalfHull(points, hull);
    return hull;
}

}  // namespace

Footprint Footprint::OfPoints(std::span<const Vector3> points) {
    std::vector<Vector2> flattened;
    for (Vector3 point : points) flattened.push_back(point.XZ());

    Footprint footprint;
    footprint.corners = ConvexHull(std::move(flattened));
    footprint.bounds = BoundsOf(points);
    return footprint;
}

Footprint Footprint::OfBox(const Matrix4& pose) { return OfPoints(BoxCorners(pose)); }

Footprint Footprint::OfDisc(Vector3 center, float radius, float height) {
    Footprint footprint;
    footprint.corners = {center.XZ()};
    footprint.radius = radius;
    // The height is the full one, centred: a center at y = 1 with a height of 2 spans 0 to 2.
    footprint.bounds = Bounds(center, {radius * 2, height, radius * 2});
    return footprint;
}

bool Footprint::Covers(Vector2 point, float margin) const {
    const float sqrReach = (radius + margin) * (radius + margin);
    bool inside = corners.size() >= 3;
    // Starting from the last corner closes the outline. With a single corner the edge has no
    // length, and the test becomes the distance to that corner.
    Vector2 previous = corners.back();
    for (Vector2 corner : corners) {
        // A point inside lies to the left of all edges. For an edge where it does not, it may
        // still be within reach: radius 2 and margin 0.5 reach 2.5.
        if (!TurnsLeft(previous, corner, point)) {
            if ((ClosestPointOnSegment(point, previous, corner) - point).SqrMagnitude() <= sqrReach) return true;
            inside = false;
        }
        previous = corner;
    }
    return inside;
}

Bounds BoundsOf(std::span<const Vector3> points) {
    // Needs at least one point.
    Vector3 low = points.front();
    Vector3 high = low;
    for (Vector3 point : points) {
        low = Vector3::Min(low, point);
        high = Vector3::Max(high, point);
    }
    return Bounds::FromMinMax(low, high);
}

Vector2 ClosestPointOnSegment(Vector2 point, Vector2 start, Vector2 end) {
    const Vector2 along = end - start;
    const float sqrLength = along.SqrMagnitude();
    // For a segment from (0, 0) to (4, 0) and the point (6, 3) the fraction is 24 / 16 = 1.5,
    // which is held to 1 and gives the end.
    return sqrLength > 0 ? Vector2::Lerp(start, end, Vector2::Dot(point - start, along) / sqrLength) : start;
}

std::vector<Vector3> BoxTriangles(const Matrix4& pose) {
    // Each face lists its corners in order around the edge, so that 0, 1, 2 and 0, 2, 3 split it
    // along a diagonal.
    constexpr int FACES[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    const std::array<Vector3, 8> corners = BoxCorners(pose);
    std::vector<Vector3> triangles;
    for (const auto& face : FACES) {
        for (int index : {0, 1, 2, 0, 2, 3}) triangles.push_back(corners[face[index]]);
    }
    return triangles;
}

}  // namespace engine::detail
