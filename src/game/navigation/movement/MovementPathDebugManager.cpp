/*
 * Destroys the component as soon as it is created and does nothing else.
 */
#include "game/navigation/movement/MovementPathDebugManager.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(MovementPathDebugManager, Behaviour) {}

void MovementPathDebugManager::OnCreate() { Destroy(this); }

}  // namespace hollowmere
