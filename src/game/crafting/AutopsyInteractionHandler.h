#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// What the player can do at the autopsy table.
class AutopsyInteractionHandler : public WGOInteractionHandlerBase {};

}  // namespace hollowmere
