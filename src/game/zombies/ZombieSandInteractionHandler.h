#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// What the player can do at the zombie sand pit.
class ZombieSandInteractionHandler : public WGOInteractionHandlerBase {};

}  // namespace hollowmere
