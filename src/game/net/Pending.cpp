/*
 * Defines network functions whose bodies run PENDING(), and reflection entries for the player
 * record and two windows.
 */
#include "engine/reflect/Reflect.h"
#include "game/net/MireNetwork.h"
#include "game/net/NetworkPlayer.h"
#include "game/net/PlayerUniqueCommandHolder.h"
#include "game/net/UIConnectToHostGameWindow.h"
#include "game/net/UIStartHostGameWindow.h"

namespace hollowmere {

// If PENDING() returns, the caller gets an empty reference and must check for it.
Ref<INetworkManager> MireNetwork::GetNetworkManager() {
    PENDING();
    return {};
}

REFLECT(NetworkPlayer, Object) {
    FIELD(playerData);
    FIELD(clientId);
}

void NetworkPlayer::SubscribeToPlayerDataChanges(const Ref<PlayerPhysicalBody>&) { PENDING(); }

void PlayerUniqueCommandHolder::RegisterData(const Ref<NetworkPlayer>&) { PENDING(); }

// Neither window adds reflected fields of its own.
REFLECT(UIStartHostGameWindow, MireWindowBase) {}

REFLECT(UIConnectToHostGameWindow, MireWindowBase) {}

}  // namespace hollowmere
