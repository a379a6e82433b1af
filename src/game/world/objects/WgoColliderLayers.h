#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// The layers that building mode lends a world object view's colliders while the object is lifted or pointed at, and
// the layers they go back to.
struct WgoColliderLayers {
    bool areCollidersLayersOverrode = false;
    OrderedMap<int, int> collidersPreviousLayer;  // collider hash to its layer before the override
};

}  // namespace hollowmere
