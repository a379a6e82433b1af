/*
 * Keeps a room as boxes copied from the world bounds of colliders, and tests points and sums areas
 * on the ground plan. As they are copies, the boxes do not follow a collider that moves later.
 */
#include "game/environment/IndoorAreaData.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(IndoorAreaBoundData) {
    FIELD(center);
    FIELD(size);
}

REFLECT(IndoorAreaData, Object) {
    FIELD(id);
    FIELD(bounds);
}

IndoorAreaBoundData::IndoorAreaBoundData(const BoxCollider& collider) {
    const Bounds world = collider.GetBounds();
    center = world.center;
    size = world.Size();
}

bool IndoorAreaBoundData::ContainsXZ(Vector3 point) const {
    // Half the size lies on either side: a centre x of 10 with size 4 covers 8 to 12.
    return Math::Abs(point.x - center.x) <= size.x / 2 && Math::Abs(point.z - center.z) <= size.z / 2;
}

float IndoorAreaBoundData::GetXZArea() const { return Math::Abs(size.x * size.z); }

bool IndoorAreaData::ContainsXZ(Vector3 worldPos) const {
    return bounds.Any([worldPos](const IndoorAreaBoundData& box) { return box.ContainsXZ(worldPos); });
}

float IndoorAreaData::GetXZArea() const {
    float area = 0;
    for (const IndoorAreaBoundData& box : bounds) area += box.GetXZArea();
    return area;
}

}  // namespace hollowmere
