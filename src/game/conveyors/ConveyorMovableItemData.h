#pragma once

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"
#include "game/foundation/Direction.h"

namespace hollowmere {

// One item move of the current transfer step, as the belt animation shows it.
class ConveyorMovableItemData : public Object {
public:
    Direction direction = Direction::None;
    std::string itemId;     // empty for none
    bool isCommon = false;  // the giver was a belt piece, not a storage or a workbench

    void Construct(std::string itemId, Direction direction, bool isCommon);
    // Rotation 0 to 3 gives Down, Left, Up, Right; any other gives None.
    void Construct(std::string itemId, int rotationIndex, bool isCommon);

    static Direction DirectionFromRotation(int rotationIndex);

private:
    REFLECTED(ConveyorMovableItemData);
};

}  // namespace hollowmere
