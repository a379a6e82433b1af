#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// What the player can do at the river dump where bodies are thrown.
class RiverDumpInteractionHandler : public WGOInteractionHandlerBase {};

}  // namespace hollowmere
