#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// The state that one component of a world object's view keeps in the object's record.
struct WgoCustomComponentData {
    std::string typeName;
    std::string json;
};

}  // namespace hollowmere
