#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// What the player can do at a station that crafts, and an object that a destroy craft takes down.
class CraftInteractionHandler : public WGOInteractionHandlerBase {};

}  // namespace hollowmere
