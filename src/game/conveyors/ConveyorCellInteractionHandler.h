#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// What the player can do at a conveyor cell.
class ConveyorCellInteractionHandler : public WGOInteractionHandlerBase {};

}  // namespace hollowmere
