#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// What has been built at a building place of the town.
class TownBuildingWgoComponent : public Object {};

}  // namespace hollowmere
