#pragma once

#include "game/foundation/SGuid.h"

namespace hollowmere {

class BuildMoveHelper {
public:
    // Whether building mode has picked the object up to move it.
    static bool IsLifted(const SGuid& uniqueId);
};

}  // namespace hollowmere
