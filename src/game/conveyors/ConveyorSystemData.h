#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// The saved state of all conveyors.
class ConveyorSystemData : public Object {
public:
    bool isInitialized = false;
};

}  // namespace hollowmere
