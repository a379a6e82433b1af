#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// What the player can do at the zombie mine.
class ZombieMineInteractionHandler : public WGOInteractionHandlerBase {};

}  // namespace hollowmere
