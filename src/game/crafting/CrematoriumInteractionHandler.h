#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// What the player can do at the crematorium.
class CrematoriumInteractionHandler : public WGOInteractionHandlerBase {};

}  // namespace hollowmere
