#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// Building ground that lies above a zone's plane.
struct BuildElevationArea {
    Rect GroundRect;  // on x and z: the ground that the raised surface appears to cover
    float ElevationY = 0;
    float GroundY = 0;
};

}  // namespace hollowmere
