#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// The saved state of all conveyors.
class ConveyorComponent;
class WorldData;

class ConveyorSystemData : public Object {
public:
    void PrepareForGame(const Ref<WorldData>& worldData);
    bool isInitialized = false;

    bool ContainsConveyorComponent(const Ref<ConveyorComponent>& component) const;
};

}  // namespace hollowmere
