/*
 * Registers the element kinds and the two connector setup fields with reflection.
 */
#include "game/conveyors/ConveyorElementType.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT_ENUM(ConveyorElementType);

REFLECT(ConveyorConnectorsSetup) {
    FIELD(direction);
    FIELD(slotsCount);
}

}  // namespace hollowmere
