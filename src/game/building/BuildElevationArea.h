#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// Building ground that lies above a zone's plane.
struct BuildElevationArea {
    Rect xzRect;
    float elevationY = 0;
    float groundY = 0;
};

}  // namespace hollowmere
