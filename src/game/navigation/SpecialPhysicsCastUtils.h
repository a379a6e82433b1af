#pragma once

#include "engine/physics/Physics.h"
#include "game/Prelude.h"

namespace hollowmere {

// Searches of the physical world for places to put things.
class SpecialPhysicsCastUtils {
public:
    static bool GetPlayerDropPosition(Vector3 playerPos, Vector2 playerDir, Vector3& foundDropPos);
    static bool TryGetTopmostGroundHit(Vector3 worldPos, RaycastHit& bestHit);
};

}  // namespace hollowmere
