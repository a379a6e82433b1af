/*
 * Registers the base of the actions for reflection, without fields.
 */
#include "game/world/objects/rules/ConditionalDrawerActionBase.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(ConditionalDrawerActionBase, Object) {}

}  // namespace hollowmere
