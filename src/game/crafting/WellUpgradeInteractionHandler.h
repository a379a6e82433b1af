#pragma once

#include "game/world/interactions/WorkInteractionHandler.h"

namespace hollowmere {

// A well that is upgraded by working at it.
class WellUpgradeInteractionHandler : public WorkInteractionHandler {};

}  // namespace hollowmere
