#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// What the player can do at the embalming table.
class EmbalmInteractionHandler : public WGOInteractionHandlerBase {};

}  // namespace hollowmere
