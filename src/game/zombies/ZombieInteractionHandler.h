#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// What the player can do at a zombie.
class ZombieInteractionHandler : public WGOInteractionHandlerBase {};

}  // namespace hollowmere
