/*
 * Registers disabledTypes with the engine's reflection, with Behaviour as the base.
 */
#include "game/conveyors/ConnectivityRestriction.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(ConnectivityRestriction, Behaviour) { FIELD(disabledTypes); }

}  // namespace hollowmere
