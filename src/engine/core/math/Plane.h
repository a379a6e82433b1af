#pragma once

#include "engine/core/math/Ray.h"

namespace engine {

// The points p for which Dot(normal, p) + distance is zero.
struct Plane {
    Vector3 normal = Vector3::UP;  // of length 1
    float distance = 0;

    Plane() = default;
    Plane(Vector3 normal, float distance);
    Plane(Vector3 normal, Vector3 point);

    // The normal points to the side from which the corners run clockwise.
    Plane(Vector3 a, Vector3 b, Vector3 c);

    // Positive on the side that the normal points to.
    float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
    Vector3 ClosestPoint(Vector3 point) const { return point - normal * GetDistanceToPoint(point); }

    // False for a ray that runs parallel (`enter` is 0) or points away (`enter` is negative).
    bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace engine
