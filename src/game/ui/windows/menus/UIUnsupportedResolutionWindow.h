#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// Says that the display is too small for the game.
class UIUnsupportedResolutionWindow : public Behaviour {
public:
    void Open();
};

}  // namespace hollowmere
