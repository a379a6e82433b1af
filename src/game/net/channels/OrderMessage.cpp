/*
 * Decides whether a lobby order may run on this machine, and runs it. Execute does not ask
 * IsAcceptedFrom itself, so the receiving code has to ask first and drop the order on false.
 */
#include "game/net/channels/OrderMessage.h"

#include "engine/reflect/Reflect.h"
#include "game/net/MireNetwork.h"
#include "game/net/lobby/LobbyHelper.h"
#include "game/net/packages/NetworkPackageSystem.h"
#include "game/net/states/ConnectionManager.h"

namespace hollowmere {

REFLECT_ENUM(OrderMessageType);

REFLECT(OrderMessage, Object) {
    FIELD(messageType);
    FIELD(lastPackageIdReceived);
}

bool OrderMessage::IsAcceptedFrom(OrderMessageType type, uint64_t senderClientId) {
    const Ref<INetworkManager> network = MireNetwork::GetNetworkManager();
    // Without a network manager the machine's role is unknown, so no order is accepted.
    if (!network) return false;
    if (network->IsHost())
        return type == OrderMessageType::RequestPackages || type == OrderMessageType::ConfirmGameSave;
    return type == OrderMessageType::ForceStartGame && senderClientId == network->ServerClientId();
}

void OrderMessage::Execute(uint64_t senderClientId) {
    switch (messageType) {
        case OrderMessageType::RequestPackages: {
            // A negative id becomes 0 before the cast to unsigned: -1 would otherwise turn into
            // 18446744073709551615 and ask for packages after that number.
            const uint64_t lastReceived = static_cast<uint64_t>(std::max(lastPackageIdReceived, 0));
            MireNetwork::GetConnectionManager()->GetNetworkPackageSystem()->SendMissingPackages(senderClientId,
                                                                                                lastReceived);
            break;
        }
        case OrderMessageType::ForceStartGame: LobbyHelper::Client_StartGame(); break;
        case OrderMessageType::ConfirmGameSave: LobbyHelper::Host_UpdateClientSyncStatus(senderClientId); break;
    }
}

}  // namespace hollowmere
