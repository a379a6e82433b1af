#include "game/net/lobby/UIConnectToHostGameWindow.h"

#include "engine/reflect/Reflect.h"
#include "game/net/MireNetwork.h"

namespace hollowmere {

REFLECT(UIConnectToHostGameWindow, UINetworkAddressWindow) {}

bool UIConnectToHostGameWindow::StartNetwork(std::string ip, uint16_t port) {
    return MireNetwork::GetNetworkManager()->ConnectToHost(std::move(ip), port);
}

}  // namespace hollowmere
