#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// What the player can do at a building place of the town.
class TownBuildingPlaceInteractionHandler : public WGOInteractionHandlerBase {};

}  // namespace hollowmere
