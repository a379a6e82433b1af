#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// Casts that put a point onto the ground.
namespace RaycastUtils {

inline constexpr int HIT_LAYER_MASK = 6144;  // ground and steep steps

// The point at the height of the ground below it, or the point itself when there is none within reach.
Vector3 TrySnapToTheGround(Vector3 posToSnapOn, float hitPointCast, float hitMaxDistance);

}  // namespace RaycastUtils
}  // namespace hollowmere
