#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// What the player can do at the resurrection table.
class ResurrectionInteractionHandler : public WGOInteractionHandlerBase {};

}  // namespace hollowmere
