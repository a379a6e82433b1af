/*
 * Builds planes from a normal with an offset or a point, or from three corners, and meets them
 * with rays.
 */
#include "engine/core/math/Plane.h"

namespace engine {

Plane::Plane(Vector3 normal, float distance) : normal(normal.Normalized()), distance(distance) {}

Plane::Plane(Vector3 normal, Vector3 point) : Plane(normal, -Vector3::Dot(normal.Normalized(), point)) {}

Plane::Plane(Vector3 a, Vector3 b, Vector3 c) : Plane(Vector3::Cross(b - a, c - a), a) {}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float approach = Vector3::Dot(ray.direction, normal);
    // An origin 6 above the plane with an approach of -0.5 gives 12.
    enter = approach == 0 ? 0 : -GetDistanceToPoint(ray.origin) / approach;
    return enter > 0;
}

}  // namespace engine
