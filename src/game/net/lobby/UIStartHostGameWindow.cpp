/*
 * Fills the shared address window's hooks for hosting: the network manager starts the game, and
 * the lobby's host setup follows only a successful start.
 */
#include "game/net/lobby/UIStartHostGameWindow.h"

#include "engine/reflect/Reflect.h"
#include "game/net/MireNetwork.h"
#include "game/net/lobby/LobbyHelper.h"

namespace hollowmere {

REFLECT(UIStartHostGameWindow, UINetworkAddressWindow) {}

bool UIStartHostGameWindow::StartNetwork(std::string ip, uint16_t port) {
    return MireNetwork::GetNetworkManager()->StartHostGame(std::move(ip), port);
}

void UIStartHostGameWindow::OnNetworkStarted() { LobbyHelper::Host_Init(); }

}  // namespace hollowmere
