/*
 * Places the slab through its transform: size.x and size.y become the X and Z scale, with zero
 * thickness.
 */
#include "game/navigation/physics/RecastFloor.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(RecastFloor, Behaviour) {}

void RecastFloor::UpdateParameters(Vector3 position, Vector2 size) {
    GetTransform()->SetPosition(position);
    GetTransform()->SetLocalScale(Vector3(size.x, 0, size.y));
}

}  // namespace hollowmere
