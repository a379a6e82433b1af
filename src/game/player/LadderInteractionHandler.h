#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// What the player can do at a ladder.
class LadderInteractionHandler : public WGOInteractionHandlerBase {};

}  // namespace hollowmere
