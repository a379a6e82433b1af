#pragma once

#include "game/rendering/animation/AnimationComponentBase.h"

namespace hollowmere {

// Animates the player's sprites.
class PlayerAnimation : public AnimationComponentBase {};

}  // namespace hollowmere
