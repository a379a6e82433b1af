#pragma once

#include "game/Prelude.h"

namespace MirelightTechnology {

// The one place where the game reads its input devices.
class MireInput {
public:
    // Whether a gamepad drives the game, rather than keyboard and mouse.
    static bool IsGamepadActive();
};

}  // namespace MirelightTechnology
