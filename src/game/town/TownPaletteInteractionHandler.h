#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// What the player can do at a palette of town goods.
class TownPaletteInteractionHandler : public WGOInteractionHandlerBase {};

}  // namespace hollowmere
