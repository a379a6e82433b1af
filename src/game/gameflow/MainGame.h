#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class PlayerData;

// The running game: it owns the save and the systems.
class MainGame : public Behaviour {
public:
    // None until a game has been started or loaded.
    static Ref<PlayerData> GetPlayerData();
};

}  // namespace hollowmere
