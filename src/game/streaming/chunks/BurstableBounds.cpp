/*
 * Holds the box arithmetic of chunk visibility: the overlap test, the choice between the two boxes
 * of a pair and the conversion from engine types. The choice asks the platform's feature entry at
 * each call, so nothing is cached here.
 */
#include "game/streaming/chunks/BurstableBounds.h"

#include "engine/reflect/Reflected.h"
#include "game/foundation/platform/Platform.h"
#include "game/rendering/platform/PlatformFeatureConfig.h"

namespace hollowmere {

// Tests the three axes separately. Boxes of size 2 centred at x = 0 and x = 2 meet at x = 1 and
// count as intersecting.
bool BurstableBounds::Intersects(const BurstableBounds& bounds) const {
    const Vector3 min = Min();
    const Vector3 max = Max();
    const Vector3 otherMin = bounds.Min();
    const Vector3 otherMax = bounds.Max();
    return min.x <= otherMax.x && max.x >= otherMin.x && min.y <= otherMax.y && max.y >= otherMin.y &&
           min.z <= otherMax.z && max.z >= otherMin.z;
}

bool ArePlatformShadowsOff() {
    const Ref<PlatformFeatureEntry> entry = PlatformFeatureConfig::Get(GamePlatformResolver::Current());
    // A platform without an entry counts as having shadows, which selects the withShadows box.
    return entry && entry->shadowMode == PlatformShadowMode::Off;
}

BurstableBounds BurstableChunkBoundsPair::GetBounds() const {
    return ArePlatformShadowsOff() ? withoutShadows : withShadows;
}

namespace BurstConverter {

BurstableBounds ConvertBoundsToBurstable(const Bounds& bounds) { return {bounds.center, bounds.extents * 2}; }

List<BurstablePlane> ConvertToBurstablePlanes(std::span<const Plane> planes) {
    List<BurstablePlane> result;
    for (const Plane& plane : planes) result.Add({plane.normal, plane.distance});
    return result;
}

void ConvertToBurstablePlanes(std::span<const Plane> planes, std::span<BurstablePlane> result) {
    for (std::size_t i = 0; i < planes.size(); ++i) result[i] = {planes[i].normal, planes[i].distance};
}

}  // namespace BurstConverter

}  // namespace hollowmere
