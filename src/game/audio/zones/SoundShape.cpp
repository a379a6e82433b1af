/*
 * Finds the nearest places on lines and polygon outlines, and converts between positions and
 * distances measured along a line. The nearest-place searches are built on NearestOnSegment,
 * applied to the segments around one corner, to a whole line or to a closed outline. No state is
 * kept between calls, and the number of points is not checked, so callers must test it first.
 */
#include "game/audio/zones/SoundShape.h"

namespace hollowmere::SoundShape {

namespace {

// Serves both as the length below which a segment counts as a single point and as the margin
// within which a place counts as lying on a corner.
constexpr float TINY = 0.00001f;
// Keeps a weight finite when the listener is exactly at the minimum distance: the weight is then 1
// / 0.001 = 1000.
constexpr float WEIGHT_PADDING = 0.001f;

// The place on one segment that is nearest to the listener.
struct SegmentPoint {
    float distance = 0;
    float positionOnLine = 0;
    bool isAtCorner = false;
};

int ClosestPointIndex(const Points& points, Vector3 listener) {
    int closest = 0;
    for (int i = 1; i < points.Count(); ++i) {
        // On a tie the later point wins, so of two points in the same place the second is chosen.
        if (Vector3::Distance(points[i], listener) <= Vector3::Distance(points[closest], listener)) closest = i;
    }
    return closest;
}

List<SegmentPoint> SegmentPointsByDistance(const Points& line, Vector3 listener) {
    List<SegmentPoint> found;
    float lengthBefore = 0;
    for (int i = 0; i + 1 < line.Count(); ++i) {
        const Vector3 nearest = NearestOnSegment(line[i], line[i + 1], listener);
        const float length = Vector3::Distance(line[i], line[i + 1]);
        const float along = Vector3::Distance(line[i], nearest);
        // Adding the earlier lengths gives a distance from the start of the line: 3 into the
        // second segment, after a first one of 10, is 13.
        found.Add({Vector3::Distance(nearest, listener), lengthBefore + along, along < TINY || along > length - TINY});
        lengthBefore += length;
    }
    found.SortBy([](const SegmentPoint& point) { return point.distance; });
    return found;
}

}  // namespace

Vector3 NearestOnSegment(Vector3 start, Vector3 end, Vector3 listener) {
    const Vector3 span = end - start;
    // A segment without length would divide by zero below.
    if (span.Magnitude() < TINY) return start;
    // The dot product gives the listener's share of the way. From x = 0 to x = 10 with the
    // listener at x = 4, that is 40 / 100 = 0.4, whatever its sideways offset. Past either end the
    // share leaves the range 0 to 1, and staying on the segment is up to Lerp.
    return Vector3::Lerp(start, end, Vector3::Dot(listener - start, span) / span.SqrMagnitude());
}

Vector3 NearestOnLineByCorner(const Points& line, Vector3 listener) {
    const int corner = ClosestPointIndex(line, listener);
    // At either end of the line the clamped neighbour is the corner itself, which makes a segment
    // without length and yields the corner.
    const Vector3 before = NearestOnSegment(line[std::max(corner - 1, 0)], line[corner], listener);
    const Vector3 after = NearestOnSegment(line[std::min(corner + 1, line.Count() - 1)], line[corner], listener);
    return Vector3::Distance(before, listener) < Vector3::Distance(after, listener) ? before : after;
}

Vector3 PositionAtDistance(const Points& line, float distance) {
    for (int i = 0; i + 1 < line.Count(); ++i) {
        const float length = Vector3::Distance(line[i], line[i + 1]);
        // Passed segments are taken off the distance: with lengths 10 and 5, a distance of 12 ends
        // 2 into the second. A negative distance gives the first point.
        if (distance <= length) return Vector3::MoveTowards(line[i], line[i + 1], std::max(distance, 0.0f));
        distance -= length;
    }
    return line.Last();
}

float Length(const Points& line) {
    float length = 0;
    for (int i = 0; i + 1 < line.Count(); ++i) length += Vector3::Distance(line[i], line[i + 1]);
    return length;
}

LinePlaces FindPlacesOnLine(const Points& line, Vector3 listener, float minDistance) {
    const List<SegmentPoint> points = SegmentPointsByDistance(line, listener);
    const SegmentPoint& first = points.First();
    // Blending needs a second segment with its nearest place between its ends. A place at a corner
    // is no separate stretch to lean towards, so both results are then the nearest place.
    if (points.Count() == 1 || points[1].isAtCorner) return {first.positionOnLine, first.positionOnLine};

    const SegmentPoint& second = points[1];
    // The nearer segment weighs more. With minDistance 0, distances 1 and 3 and positions 4 and
    // 10, the weights are about 1 and 0.33, and the blend lies near 5.5.
    const float firstWeight = 1 / (first.distance - minDistance + WEIGHT_PADDING);
    const float secondWeight = 1 / (second.distance - minDistance + WEIGHT_PADDING);
    const float weighted =
        (first.positionOnLine * firstWeight + second.positionOnLine * secondWeight) / (firstWeight + secondWeight);
    // A zero divisor, or weights that cancel out, gives no finite mean, and the nearest place is
    // used instead.
    return {first.positionOnLine, std::isfinite(weighted) ? weighted : first.positionOnLine};
}

bool IsInsidePolygon(const Points& polygon, Vector3 point) {
    bool inside = false;
    // Starting from the last corner brings in the edge that closes the polygon.
    Vector3 previous = polygon.Last();
    for (const Vector3 corner : polygon) {
        // Counts the edges crossed on the way from the point towards greater x; an odd number
        // means inside. Only edges whose ends lie on different sides in z are tested, which also
        // keeps the division below from meeting an edge of constant z.
        if ((point.z < previous.z) != (point.z < corner.z)) {
            const float edgeX = corner.x + (point.z - corner.z) * (previous.x - corner.x) / (previous.z - corner.z);
            if (point.x < edgeX) inside = !inside;
        }
        previous = corner;
    }
    return inside;
}

Vector3 NearestOnBoundary(const Points& polygon, Vector3 listener) {
    Vector3 best = polygon.First();
    for (int i = 0; i < polygon.Count(); ++i) {
        // The remainder joins the last corner to the first.
        const Vector3 candidate = NearestOnSegment(polygon[i], polygon[(i + 1) % polygon.Count()], listener);
        if ((candidate - listener).SqrMagnitude() < (best - listener).SqrMagnitude()) best = candidate;
    }
    return best;
}

}  // namespace hollowmere::SoundShape
