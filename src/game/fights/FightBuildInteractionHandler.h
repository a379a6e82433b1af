#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// What the player can do at the desk that builds for a fight.
class FightBuildInteractionHandler : public WGOInteractionHandlerBase {};

}  // namespace hollowmere
