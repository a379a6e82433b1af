#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// What the player can do at a barricade.
class BarricadeInteractionHandler : public WGOInteractionHandlerBase {};

}  // namespace hollowmere
