#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// What the player can do at a build desk, which opens building mode.
class BuildInteractionHandler : public WGOInteractionHandlerBase {};

}  // namespace hollowmere
