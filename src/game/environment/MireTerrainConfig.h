#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"

namespace hollowmere {

// Marks the configuration of one terrain for the tools that build it; the game reads nothing from it.
class MireTerrainConfig : public Asset {
private:
    REFLECTED(MireTerrainConfig);
};

}  // namespace hollowmere
