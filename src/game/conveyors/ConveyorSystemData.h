#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// The saved state of all conveyors.
class ConveyorComponent;

class ConveyorSystemData : public Object {
public:
    bool isInitialized = false;

    bool ContainsConveyorComponent(const Ref<ConveyorComponent>& component) const;
};

}  // namespace hollowmere
