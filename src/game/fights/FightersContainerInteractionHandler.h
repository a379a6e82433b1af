#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// What the player can do at the container that keeps fighters.
class FightersContainerInteractionHandler : public WGOInteractionHandlerBase {};

}  // namespace hollowmere
