#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// What the player can do at the panic reduction machine.
class PanicReductionMachineInteractionHandler : public WGOInteractionHandlerBase {};

}  // namespace hollowmere
