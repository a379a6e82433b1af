#pragma once

#include <span>
#include <string>

#include "engine/core/math/Matrix4.h"
#include "engine/core/math/Plane.h"

namespace engine {

// A box along the axes. Its faces belong to it.
struct Bounds {
    Vector3 center;
    Vector3 extents;  // half the size

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center, Vector3 size) : center(center), extents(size * 0.5f) {}
    static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, max - min}; }

    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }
    constexpr Vector3 Size() const { return extents * 2; }
    void SetSize(Vector3 size) { extents = size * 0.5f; }
    void SetMinMax(Vector3 min, Vector3 max) { *this = FromMinMax(min, max); }

    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);

    // Adds to the size, so each face moves by half the amount.
    void Expand(float amount) { Expand(Vector3::ONE * amount); }
    void Expand(Vector3 amount) { extents += amount * 0.5f; }

    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;

    // The distance is negative for a ray that starts inside.
    bool IntersectRay(const Ray& ray, float& distance) const;

    // False when the box lies wholly behind one of the planes, such as those of a camera's view.
    bool IntersectsPlanes(std::span<const Plane> planes) const;
    Vector3 ClosestPoint(Vector3 point) const;
    float SqrDistance(Vector3 point) const { return (ClosestPoint(point) - point).SqrMagnitude(); }

    // The smallest box round the transformed one.
    Bounds Transformed(const Matrix4& matrix) const;

    std::string ToString() const;
    constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace engine
