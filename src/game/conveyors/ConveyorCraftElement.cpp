/*
 * Registers the output counter and its limit with reflection, on top of CraftElement.
 */
#include "game/conveyors/ConveyorCraftElement.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(ConveyorCraftElement, CraftElement) {
    FIELD(outputCount);
    FIELD(currentOutputIndex);
}

}  // namespace hollowmere
