/*
 * Finds the ground by a ray from hitPointCast above the point, so it reaches hitMaxDistance minus
 * that lift below it.
 */
#include "game/navigation/physics/RaycastUtils.h"

#include "engine/physics/Physics.h"

namespace hollowmere::RaycastUtils {

Vector3 TrySnapToTheGround(Vector3 posToSnapOn, float hitPointCast, float hitMaxDistance) {
    const Physics::Hit hit =
        Physics::Raycast(posToSnapOn + Vector3(0, hitPointCast, 0), Vector3::DOWN, hitMaxDistance, HIT_LAYER_MASK);
    return hit ? posToSnapOn.WithY(hit->point.y) : posToSnapOn;
}

}  // namespace hollowmere::RaycastUtils
