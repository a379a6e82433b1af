#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// What the player can do at the zombie sawmill.
class ZombieSawmillInteractionHandler : public WGOInteractionHandlerBase {};

}  // namespace hollowmere
