/*
 * Registers the collider marker for reflection, with isStartElement as its field.
 */
#include "game/conveyors/components/ConveyorCellSequenceIdentifier.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(ConveyorCellSequenceIdentifier, Behaviour) { FIELD(isStartElement); }

}  // namespace hollowmere
