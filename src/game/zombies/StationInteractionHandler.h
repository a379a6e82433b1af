#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// What the player can do at a station where a zombie works.
class StationInteractionHandler : public WGOInteractionHandlerBase {};

}  // namespace hollowmere
