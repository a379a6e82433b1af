#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// What the player can do at a flag of the fighting area.
class FlagInteractionHandler : public WGOInteractionHandlerBase {};

}  // namespace hollowmere
