#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// What the player can do at a milestone that takes the player elsewhere.
class TeleportMilestoneInteractionHandler : public WGOInteractionHandlerBase {};

}  // namespace hollowmere
