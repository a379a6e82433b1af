/*
 * Connects to the host at the entered address, then has Client_Init clear the old lobby state and
 * listen for the loss of the host.
 */
#include "game/net/lobby/UIConnectToHostGameWindow.h"

#include "engine/reflect/Reflect.h"
#include "game/net/MireNetwork.h"
#include "game/net/lobby/LobbyHelper.h"

namespace hollowmere {

REFLECT(UIConnectToHostGameWindow, UINetworkAddressWindow) {}

bool UIConnectToHostGameWindow::StartNetwork(std::string ip, uint16_t port) {
    return MireNetwork::GetNetworkManager()->ConnectToHost(std::move(ip), port);
}

void UIConnectToHostGameWindow::OnNetworkStarted() { LobbyHelper::Client_Init(); }

}  // namespace hollowmere
