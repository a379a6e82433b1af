#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// Where a new game puts the player.
class PlayerSpawnPoint : public Behaviour {
public:
    std::string environmentPreset = "outdoor";
};

}  // namespace hollowmere
