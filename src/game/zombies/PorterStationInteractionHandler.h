#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// What the player can do at a porter station.
class PorterStationInteractionHandler : public WGOInteractionHandlerBase {};

}  // namespace hollowmere
