#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// What the player can do at a gardeners' station.
class GardenStationInteractionHandler : public WGOInteractionHandlerBase {};

}  // namespace hollowmere
