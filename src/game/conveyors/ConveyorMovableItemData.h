#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// An item that travels on a conveyor.
class ConveyorMovableItemData : public Object {
public:
    std::string itemId;  // empty for none

private:
    REFLECTED(ConveyorMovableItemData);
};

}  // namespace hollowmere
