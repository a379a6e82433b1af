#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// What the player can do at a pond or a well where the player fishes or draws water.
class ReservoirInteractionHandler : public WGOInteractionHandlerBase {};

}  // namespace hollowmere
