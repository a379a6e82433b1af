#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// What the player can do at a flag stand.
class FlagStandInteractionHandler : public WGOInteractionHandlerBase {};

}  // namespace hollowmere
