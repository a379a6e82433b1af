#pragma once

#include <span>

#include "game/Prelude.h"

namespace hollowmere {

// A box as centre and full size, plain enough to be read by the parallel loops of the visibility pass.
struct BurstableBounds {
    Vector3 center;
    Vector3 size;  // full edge lengths

    constexpr BurstableBounds() = default;
    constexpr BurstableBounds(Vector3 center, Vector3 size) : center(center), size(size) {}

    constexpr Vector3 Min() const { return center - size * 0.5f; }
    constexpr Vector3 Max() const { return center + size * 0.5f; }
    constexpr Vector3 Extents() const { return size * 0.5f; }

    // Boxes that only touch intersect.
    bool Intersects(const BurstableBounds& bounds) const;
    bool operator==(const BurstableBounds&) const = default;
};

// One box with room for cast shadows and one without; the platform's shadow mode picks which one counts.
struct BurstableChunkBoundsPair {
    BurstableBounds withShadows;
    BurstableBounds withoutShadows;

    BurstableChunkBoundsPair() = default;
    BurstableChunkBoundsPair(BurstableBounds withShadows, BurstableBounds withoutShadows)
        : withShadows(withShadows), withoutShadows(withoutShadows) {}

    BurstableBounds GetBounds() const;
};

struct BurstablePlane {
    Vector3 normal;
    float distance = 0;

    float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
    bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0; }
};

namespace BurstConverter {

BurstableBounds ConvertBoundsToBurstable(const Bounds& bounds);
List<BurstablePlane> ConvertToBurstablePlanes(std::span<const Plane> planes);
// `result` is at least as long as `planes`.
void ConvertToBurstablePlanes(std::span<const Plane> planes, std::span<BurstablePlane> result);

}  // namespace BurstConverter

// True when the platform draws no shadows, so that the boxes without room for them count.
bool ArePlatformShadowsOff();

}  // namespace hollowmere
