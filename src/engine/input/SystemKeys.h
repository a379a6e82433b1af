#pragma once

// Private to this folder: SDL's keys and buttons as ours. What we have no code for gives none.

#include <SDL.h>

#include <optional>

#include "engine/input/KeyCode.h"
#include "engine/input/Pad.h"

namespace engine {

KeyCode ToKeyCode(const SDL_Keysym& key);
KeyCode MouseButtonToKeyCode(int button);
std::optional<PadButton> ToPadButton(int button);
std::optional<PadAxis> ToPadAxis(int axis);
PadFamily ToPadFamily(SDL_GameControllerType type);

}  // namespace engine
