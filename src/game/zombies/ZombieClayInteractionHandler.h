#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// What the player can do at the zombie clay pit.
class ZombieClayInteractionHandler : public WGOInteractionHandlerBase {};

}  // namespace hollowmere
