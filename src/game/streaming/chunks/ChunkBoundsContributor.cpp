/*
 * Turns boxes authored in local space into axis-aligned world boxes, either one shared box or a
 * separate pair for shadows on and off. The three getters only choose the local box;
 * TryGetWorldBounds rejects an empty one and TransformLocalBounds does the geometry.
 */
#include "game/streaming/chunks/ChunkBoundsContributor.h"

#include <cmath>

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(ChunkBoundsContributor, Behaviour) {
    FIELD(useSeparateBounds);
    FIELD(bounds);
    FIELD(boundsWithShadows);
    FIELD(boundsWithoutShadows);
}

bool ChunkBoundsContributor::TryGetBounds(Bounds& worldBounds) const {
    if (useSeparateBounds) {
        // With separate boxes there is no single answer, so callers must ask for one of the two
        // variants.
        worldBounds = {};
        return false;
    }
    return TryGetWorldBounds(bounds, worldBounds);
}

bool ChunkBoundsContributor::TryGetBoundsWithShadows(Bounds& worldBounds) const {
    return TryGetWorldBounds(useSeparateBounds ? boundsWithShadows : bounds, worldBounds);
}

bool ChunkBoundsContributor::TryGetBoundsWithoutShadows(Bounds& worldBounds) const {
    return TryGetWorldBounds(useSeparateBounds ? boundsWithoutShadows : bounds, worldBounds);
}

bool ChunkBoundsContributor::TryGetWorldBounds(const Bounds& localBounds, Bounds& worldBounds) const {
    worldBounds = {};
    // A flat box still passes: size (4, 0, 2) has a squared length of 20.
    if (localBounds.Size().SqrMagnitude() <= 0) return false;
    worldBounds = TransformLocalBounds(localBounds);
    return true;
}

// Each half-axis of the box, turned and scaled, adds its reach on every world axis.
Bounds ChunkBoundsContributor::TransformLocalBounds(const Bounds& localBounds) const {
    const Ref<Transform> transform = GetTransform();
    const Vector3 center = transform->TransformPoint(localBounds.center);
    const Vector3 ax = transform->TransformVector({localBounds.extents.x, 0, 0});
    const Vector3 ay = transform->TransformVector({0, localBounds.extents.y, 0});
    const Vector3 az = transform->TransformVector({0, 0, localBounds.extents.z});
    // Absolute values keep turned axes from cancelling out. Extents (2, 1, 1) turned 90 degrees
    // about y become (1, 1, 2), so the size is (2, 2, 4).
    const Vector3 extents{std::abs(ax.x) + std::abs(ay.x) + std::abs(az.x),
                          std::abs(ax.y) + std::abs(ay.y) + std::abs(az.y),
                          std::abs(ax.z) + std::abs(ay.z) + std::abs(az.z)};
    return {center, extents * 2};
}

}  // namespace hollowmere
