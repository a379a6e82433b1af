#pragma once

#include "game/Prelude.h"

namespace hollowmere {

namespace BuildConsts {

// One cell, in graphical pixels.
inline constexpr Vector2Int BUILD_GRID_SIZE{16, 12};
inline constexpr Vector2 BUILD_GRID_SIZE_WORLD_UNIT{BUILD_GRID_SIZE.x * 0.01f * 2, BUILD_GRID_SIZE.y * 0.0125f * 2};

}  // namespace BuildConsts

}  // namespace hollowmere
