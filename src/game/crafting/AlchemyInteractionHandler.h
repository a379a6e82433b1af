#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// What the player can do at the alchemy bench.
class AlchemyInteractionHandler : public WGOInteractionHandlerBase {};

}  // namespace hollowmere
