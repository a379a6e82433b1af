#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// The build grid: 48-pixel tiles of the art split three ways across and four ways deep. Every build position lies on
// a multiple of one cell, counted from the world origin.
namespace BuildConsts {

inline constexpr Vector2Int BUILD_GRID_DIVIDER{3, 4};
// One cell, in graphical pixels.
inline constexpr Vector2Int BUILD_GRID_SIZE{16, 12};
// One cell in world units: a pixel is 0.01 across and 0.0125 deep, drawn two screen pixels wide.
inline constexpr Vector2 BUILD_GRID_SIZE_WORLD_UNIT{BUILD_GRID_SIZE.x * 0.01f * 2, BUILD_GRID_SIZE.y * 0.0125f * 2};
inline constexpr Vector2 CELL_SIZE = BUILD_GRID_SIZE_WORLD_UNIT;
// Half the probe box of one cell: one pixel short of the cell on each side, and nearly four units high.
inline constexpr Vector3 CASTING_BOX_HALF_EXTENTS{CELL_SIZE.x / 2 - 0.01f, 4 - 0.0166667f, CELL_SIZE.y / 2 - 0.0125f};

}  // namespace BuildConsts

}  // namespace hollowmere
