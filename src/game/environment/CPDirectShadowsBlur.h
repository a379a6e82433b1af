#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// The weather's share in how soft the sun's shadows are.
class CPDirectShadowsBlur : public Object {
public:
    static void Initialize();
};

}  // namespace hollowmere
