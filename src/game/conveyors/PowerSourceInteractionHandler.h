#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// What the player can do at a power source of the conveyors.
class PowerSourceInteractionHandler : public WGOInteractionHandlerBase {};

}  // namespace hollowmere
