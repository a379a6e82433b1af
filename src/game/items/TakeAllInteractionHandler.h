#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// What the player can do at a container that the player empties at once.
class TakeAllInteractionHandler : public WGOInteractionHandlerBase {};

}  // namespace hollowmere
