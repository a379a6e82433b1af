#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// What the player can do at the prayer stand.
class PrayerStandInteractionHandler : public WGOInteractionHandlerBase {};

}  // namespace hollowmere
