/*
 * Tells a vineyard from everything that is not one, with None as the zero value.
 */
#pragma once

namespace hollowmere {

enum class GardenType { None = 0, Vineyard = 1 };

}  // namespace hollowmere
