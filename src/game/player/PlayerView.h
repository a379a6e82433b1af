#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// The visible body of the player.
class PlayerView : public Behaviour {};

}  // namespace hollowmere
