/*
 * Reduces box colliders to ground rectangles and rotated navigation holes, and finds the highest
 * elevation area over a point.
 */
#include "game/world/data/zones/WorldZoneShapes.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(WorldZoneElevationAreaBakedData) {
    FIELD(xzRect);
    FIELD(elevationY);
}

REFLECT(WorldZoneNavigationHoleBakedData) {
    FIELD(center);
    FIELD(size);
    FIELD(rotation);
}

Rect GroundRectOf(const BoxCollider& collider) {
    return Rect::FromCenter(collider.GetTransform()->TransformPoint(collider.Center()).XZ(), collider.Size().XZ());
}

bool WorldZoneElevationAreaBakedData::TryGetHighest(const List<WorldZoneElevationAreaBakedData>& areas, float x,
                                                    float z, float& highest) {
    bool found = false;
    // Starts at the lowest float so that heights below zero can win: -3 and -1 give -1. After a
    // miss this start value is left in the result, so it means something only when true is
    // returned.
    highest = std::numeric_limits<float>::lowest();
    for (const WorldZoneElevationAreaBakedData& area : areas.Items()) {
        if (!area.ContainsXZ(x, z)) continue;
        highest = std::max(highest, area.elevationY);
        found = true;
    }
    return found;
}

WorldZoneNavigationHoleBakedData WorldZoneNavigationHoleBakedData::FromBoxCollider(const Ref<BoxCollider>& collider) {
    const Ref<Transform> transform = collider->GetTransform();
    const Vector3 scaled = Vector3::Scale(collider->Size(), transform->WorldScale());
    // A mirrored transform has a negative scale: size 2 at scale -1.5 gives -3 and is stored as 3.
    const Vector3 size{std::abs(scaled.x), std::abs(scaled.y), std::abs(scaled.z)};
    return {transform->TransformPoint(collider->Center()), size, transform->Rotation()};
}

}  // namespace hollowmere
