#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// A room of a game scene.
class IndoorAreaData : public Object {
public:
    std::string id;
};

}  // namespace hollowmere
