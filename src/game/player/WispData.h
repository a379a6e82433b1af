#pragma once

#include "game/foundation/SGuid.h"

namespace hollowmere {

// Links a companion wisp to the world object that stands for it.
class WispData : public Object {
public:
    std::string wispId;
    SGuid linkedWgoId;
};

}  // namespace hollowmere
