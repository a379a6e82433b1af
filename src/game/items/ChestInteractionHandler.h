#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// What the player can do at a chest.
class ChestInteractionHandler : public WGOInteractionHandlerBase {};

}  // namespace hollowmere
