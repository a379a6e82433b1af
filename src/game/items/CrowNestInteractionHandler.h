#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// What the player can do at a crow nest.
class CrowNestInteractionHandler : public WGOInteractionHandlerBase {};

}  // namespace hollowmere
