#include "game/gameflow/MainGame.h"
#include "game/net/MireNetwork.h"
#include "game/net/commands/Command.h"
#include "game/net/packages/NetworkPackageSystem.h"
#include "game/net/states/OnlineState.h"

namespace hollowmere {

namespace {

// None before the first game, when the layer runs beside the menu only.
Ref<GameSave> RunningSave() {
    const Ref<MainGame> game = MainGame::Instance();
    return game ? game->GetGameSave() : nullptr;
}

}  // namespace

void StartedHostState::Enter() {
    OnlineState::Enter();
    const Ref<INetworkManager> network = MireNetwork::GetNetworkManager();
    network->OnClientConnected.Add(this, &StartedHostState::AddDestinationClient);
    network->OnClientDisconnected.Add(this, &StartedHostState::RemoveDestinationClient);
    network->OnClientDisconnected.Add(this, &StartedHostState::ForgetClient);
}

void StartedHostState::Exit() {
    OnlineState::Exit();
    const Ref<INetworkManager> network = MireNetwork::GetNetworkManager();
    network->OnClientConnected.Remove(this, &StartedHostState::AddDestinationClient);
    network->OnClientDisconnected.Remove(this, &StartedHostState::RemoveDestinationClient);
    network->OnClientDisconnected.Remove(this, &StartedHostState::ForgetClient);
    // The session is gone with its clients, who say no goodbye to a state that no longer listens.
    destinationClients.Clear();
}

void StartedHostState::ForgetClient(uint64_t clientId) { networkPackageSystem->ForgetClient(clientId); }

// The host applies its own commands at once; the clients get them in the frame's package.
void StartedHostState::SendNetworkData(Ref<Object> data) {
    if (const Ref<Command> command = As<Command>(data))
        command->Execute(MireNetwork::GetNetworkManager()->MyId(), RunningSave());
    OnlineState::SendNetworkData(data);
}

void StartedHostState::ExecuteCommand(Ref<ICommand> command, uint64_t senderClientId) {
    command->Execute(senderClientId, RunningSave());
}

void StartedHostState::ExecutePackage(Ref<CommandPackage> package, uint64_t senderClientId) {
    networkPackageSystem->ExecutePackageForHost(package, senderClientId, this);
}

void ConnectedToHostState::Enter() {
    OnlineState::Enter();
    networkPackageSystem->ForgetReceivedPackages();
    hostId = MireNetwork::GetNetworkManager()->ServerClientId();
    AddDestinationClient(hostId);
}

void ConnectedToHostState::Exit() {
    OnlineState::Exit();
    RemoveDestinationClient(hostId);
}

void ConnectedToHostState::ExecuteCommand(Ref<ICommand> command, uint64_t senderClientId) {
    command->Execute(senderClientId, RunningSave());
}

void ConnectedToHostState::ExecutePackage(Ref<CommandPackage> package, uint64_t senderClientId) {
    networkPackageSystem->ExecutePackageForClient(package, senderClientId, this);
}

}  // namespace hollowmere
