/*
 * Registers the weak link to a behaviour as a reflected field.
 */
#include "game/items/drops/TriggerColliderComponentLinker.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(TriggerColliderComponentLinker, Behaviour) { FIELD(component); }

}  // namespace hollowmere
