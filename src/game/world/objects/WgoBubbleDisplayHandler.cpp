/*
 * Registers the display handler for reflection, exposing no fields or methods.
 */
#include "game/world/objects/WgoBubbleDisplayHandler.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(WgoBubbleDisplayHandler, Behaviour) {}

}  // namespace hollowmere
