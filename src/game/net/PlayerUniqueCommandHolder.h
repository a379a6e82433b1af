#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class NetworkPlayer;

// Keeps the latest command of each kind for every networked player.
class PlayerUniqueCommandHolder : public Object {
public:
    void RegisterData(const Ref<NetworkPlayer>& player);
};

}  // namespace hollowmere
