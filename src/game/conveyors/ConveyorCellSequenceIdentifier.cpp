/*
 * Registers isStartElement with the engine's reflection, with Behaviour as the base.
 */
#include "game/conveyors/ConveyorCellSequenceIdentifier.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(ConveyorCellSequenceIdentifier, Behaviour) { FIELD(isStartElement); }

}  // namespace hollowmere
