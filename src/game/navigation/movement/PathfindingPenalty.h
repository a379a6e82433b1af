#pragma once

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"

namespace hollowmere {

// What one navigation tag costs a fighter of a spawn zone, or that the fighter may not walk on it.
struct PathfindingPenalty {
    int tag = 0;  // 0 to 31
    bool isTraversable = true;
    std::uint32_t penalty = 0;
};

}  // namespace hollowmere
