/*
 * Answers overlap, ray and nearest-point questions about boxes along the axes. The tests work from
 * the corners that Min and Max derive from centre and extents, or from those two directly. Growing
 * to hold a point goes through the box overload, with a box of no size.
 */
#include "engine/core/math/Bounds.h"

#include "engine/core/Format.h"

namespace engine {

namespace {

Vector3 Absolute(Vector3 vector) { return Vector3::Max(vector, -vector); }

bool NowhereAbove(Vector3 a, Vector3 b) { return a.x <= b.x && a.y <= b.y && a.z <= b.z; }

}  // namespace

void Bounds::Encapsulate(Vector3 point) { Encapsulate(Bounds(point, Vector3::ZERO)); }

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(Vector3::Min(Min(), other.Min()), Vector3::Max(Max(), other.Max()));
}

bool Bounds::Contains(Vector3 point) const { return NowhereAbove(Min(), point) && NowhereAbove(point, Max()); }

bool Bounds::Intersects(const Bounds& other) const {
    return NowhereAbove(Min(), other.Max()) && NowhereAbove(other.Min(), Max());
}

// Narrows the stretch of the ray inside the box axis by axis; a miss leaves `distance` at 0.
// Distances count in lengths of ray.direction.
bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    float enter = -Math::INFINITE;
    float leave = Math::INFINITE;
    distance = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const float offset = center[axis] - ray.origin[axis];
        const float speed = ray.direction[axis];
        // A ray parallel to these faces never crosses them, and dividing by its speed would give
        // infinity or NaN.
        if (speed == 0) {
            if (Math::Abs(offset) > extents[axis]) return false;
            continue;
        }
        // The sign makes `offset - reach` the face met first: centre 5, extent 1, origin 0 and
        // speed 1 give 4 and 6.
        const float reach = extents[axis] * Math::Sign(speed);
        enter = Math::Max(enter, (offset - reach) / speed);
        leave = Math::Min(leave, (offset + reach) / speed);
    }
    if (enter > leave || leave < 0) return false;
    distance = enter;
    return true;
}

bool Bounds::IntersectsPlanes(std::span<const Plane> planes) const {
    return std::ranges::none_of(planes, [this](const Plane& plane) {
        // The dot product is the box's farthest reach along the normal.
        return plane.GetDistanceToPoint(center) < -Vector3::Dot(extents, Absolute(plane.normal));
    });
}

Vector3 Bounds::ClosestPoint(Vector3 point) const { return Vector3::Max(Min(), Vector3::Min(point, Max())); }

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    Bounds box(matrix.MultiplyPoint3x4(center), Vector3::ZERO);
    for (int axis = 0; axis < 3; ++axis) box.extents += Absolute(matrix.columns[axis].XYZ() * extents[axis]);
    return box;
}

std::string Bounds::ToString() const { return Format("Center: {}, Extents: {}", center, extents); }

}  // namespace engine
