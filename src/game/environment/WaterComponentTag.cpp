/*
 * Tells water by looking up the tag component through a collider; a null collider is not water.
 */
#include "game/environment/WaterComponentTag.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(WaterComponentTag, Behaviour) {}

bool WaterComponentTag::IsWater(const Ref<Collider>& collider) {
    return collider && collider->GetComponent<WaterComponentTag>();
}

}  // namespace hollowmere
