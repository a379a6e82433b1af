#pragma once

#include "game/Prelude.h"
#include "game/net/commands/GuestWatch.h"

namespace hollowmere {

class PlayerData;
class PlayerPhysicalBody;

// One player of a networked game, kept in the save.
class NetworkPlayer : public Object {
public:
    Ref<PlayerData> playerData;
    int clientId = 0;  // the player's network id, narrowed
    // On the host, what it believes of this guest's moves and swings; not kept, since a guest starts afresh.
    GuestWatch watch;

    NetworkPlayer() = default;
    void Construct(int id, Ref<PlayerData> data);

    // The body follows the record's position, facing and animation for as long as both live.
    void SubscribeToPlayerDataChanges(const Ref<PlayerPhysicalBody>& playerBody);
};

}  // namespace hollowmere
