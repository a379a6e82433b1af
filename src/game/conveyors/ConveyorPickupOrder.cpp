#include "game/conveyors/ConveyorPickupOrder.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(ConveyorPickupOrder, OrderBase) {}

}  // namespace hollowmere
