#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// What the player can do at the zombie carrier.
class ZombieCarrierInteractionHandler : public WGOInteractionHandlerBase {};

}  // namespace hollowmere
