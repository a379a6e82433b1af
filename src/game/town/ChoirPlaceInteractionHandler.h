#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// What the player can do at the choir's place.
class ChoirPlaceInteractionHandler : public WGOInteractionHandlerBase {};

}  // namespace hollowmere
