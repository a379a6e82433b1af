#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// An area of the map that the player learns of by walking into it.
class MapZone : public Behaviour {
public:
    std::string id;

private:
    REFLECTED(MapZone);
};

}  // namespace hollowmere
