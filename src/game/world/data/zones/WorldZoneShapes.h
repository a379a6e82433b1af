#pragma once

#include "game/Prelude.h"

namespace engine {
class BoxCollider;
}

namespace hollowmere {

// The ground that a box covers, as a rectangle whose y is world z. The object's scale is not applied.
Rect GroundRectOf(const BoxCollider& collider);

// Building ground that lies above the zone's plane.
struct WorldZoneElevationAreaBakedData {
    Rect xzRect;
    float elevationY = 0;

    bool ContainsXZ(float x, float z) const { return xzRect.Contains({x, z}); }

    // The greatest height among the areas that hold the point; the lowest float if none does.
    static bool TryGetHighest(const List<WorldZoneElevationAreaBakedData>& areas, float x, float z, float& highest);
};

// A box cut out of a zone's navigation graph, in world space.
struct WorldZoneNavigationHoleBakedData {
    Vector3 center;
    Vector3 size;
    Quaternion rotation;

    static WorldZoneNavigationHoleBakedData FromBoxCollider(const Ref<BoxCollider>& collider);
    WorldZoneNavigationHoleBakedData WithOffset(Vector3 offset) const { return {center + offset, size, rotation}; }
};

}  // namespace hollowmere
