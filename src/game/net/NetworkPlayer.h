#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class PlayerData;
class PlayerPhysicalBody;

// One player of a networked game.
class NetworkPlayer : public Object {
public:
    Ref<PlayerData> playerData;
    int clientId = 0;

    void SubscribeToPlayerDataChanges(const Ref<PlayerPhysicalBody>& playerBody);
};

}  // namespace hollowmere
