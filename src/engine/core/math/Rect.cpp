/*
 * Tests, combines and converts rectangles through their lowest and highest corners. The
 * comparisons assume that width and height are not negative.
 */
#include "engine/core/math/Rect.h"

#include "engine/core/Format.h"

namespace engine {

bool Rect::Contains(Vector2 point) const {
    return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax();
}

bool Rect::Overlaps(const Rect& other) const {
    // Strict on each side, so rectangles that merely share an edge do not overlap.
    return other.XMax() > x && other.x < XMax() && other.YMax() > y && other.y < YMax();
}

Rect Rect::Intersection(const Rect& other) const {
    const Vector2 min = Vector2::Max(Min(), other.Min());
    const Vector2 max = Vector2::Min(Max(), other.Max());
    // Raising `max` to `min` prevents a negative size. Unit squares at x 0 and x 3 give min.x 3
    // and max.x 1, so the width becomes 0.
    return FromMinMax(min, Vector2::Max(min, max));
}

Rect Rect::Union(const Rect& other) const {
    return FromMinMax(Vector2::Min(Min(), other.Min()), Vector2::Max(Max(), other.Max()));
}

Rect Rect::Expanded(float margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }

// The upper corner itself can be returned, although Contains rejects it.
Vector2 Rect::ClosestPoint(Vector2 point) const { return Vector2::Max(Min(), Vector2::Min(point, Max())); }

Vector2 Rect::NormalizedToPoint(Vector2 fraction) const {
    return {Math::Lerp(x, XMax(), fraction.x), Math::Lerp(y, YMax(), fraction.y)};
}

Vector2 Rect::PointToNormalized(Vector2 point) const {
    return {Math::InverseLerp(x, XMax(), point.x), Math::InverseLerp(y, YMax(), point.y)};
}

std::string Rect::ToString() const {
    return Format("(x:{:F2}, y:{:F2}, width:{:F2}, height:{:F2})", x, y, width, height);
}

}  // namespace engine
