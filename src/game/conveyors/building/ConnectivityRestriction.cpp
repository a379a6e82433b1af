/*
 * Registers a behaviour whose data is one list of element types.
 */
#include "game/conveyors/building/ConnectivityRestriction.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(ConnectivityRestriction, Behaviour) { FIELD(disabledTypes); }

}  // namespace hollowmere
