#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// What the player can do at the cargo lift.
class CargoLiftInteractionHandler : public WGOInteractionHandlerBase {};

}  // namespace hollowmere
