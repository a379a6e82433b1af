/*
 * Fills the record of one item move, from a direction or from a rotation index turned into one.
 */
#include "game/conveyors/ConveyorMovableItemData.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(ConveyorMovableItemData, Object) {
    FIELD(direction);
    FIELD(itemId);
    FIELD(isCommon);
}

void ConveyorMovableItemData::Construct(std::string movedItemId, Direction moveDirection, bool fromBelt) {
    itemId = std::move(movedItemId);
    direction = moveDirection;
    isCommon = fromBelt;
}

void ConveyorMovableItemData::Construct(std::string movedItemId, int rotationIndex, bool fromBelt) {
    Construct(std::move(movedItemId), DirectionFromRotation(rotationIndex), fromBelt);
}

Direction ConveyorMovableItemData::DirectionFromRotation(int rotationIndex) {
    if (rotationIndex < 0 || rotationIndex > 3) return Direction::None;
    // The cast relies on Direction's numeric values: rotation 0 gives 4 and rotation 3 gives 1, so
    // renumbering that enum would turn the shown moves.
    return static_cast<Direction>(4 - rotationIndex);
}

}  // namespace hollowmere
