#pragma once

#include "game/Prelude.h"

namespace hollowmere {

namespace BuildConsts {

// One cell, in graphical pixels.
inline constexpr Vector2Int BUILD_GRID_SIZE{16, 12};

}  // namespace BuildConsts

}  // namespace hollowmere
