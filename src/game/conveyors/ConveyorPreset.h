#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// A stored layout of conveyors.
class ConveyorPreset : public Object {
public:
    static void LoadPreset(std::string presetName);
};

}  // namespace hollowmere
