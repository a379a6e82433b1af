/*
 * Switches the machine between offline, hosting and connected when the network manager reports
 * that a server or client has started or stopped. Init builds the package system and the three
 * states once and subscribes to those events; DeInit takes the subscriptions back. Each frame
 * Update runs the package system and then the current state, so Init has to come before the first
 * Update.
 */
#include "game/net/states/ConnectionManager.h"

#include "game/net/MireNetwork.h"
#include "game/net/packages/NetworkPackageSystem.h"
#include "game/net/states/OnlineState.h"

namespace hollowmere {

namespace {

std::string ClassName(const Ref<ConnectionState>& state) {
    if (!state) return {};
    const ConnectionState& current = *state;
    // typeid on a reference to a polymorphic object gives its real class, not ConnectionState.
    // From "hollowmere::OfflineState" the last colon is at index 11, so the name kept is
    // "OfflineState".
    const std::string name = Demangle(typeid(current).name());
    return name.substr(name.rfind(':') == std::string::npos ? 0 : name.rfind(':') + 1);
}

}  // namespace

void ConnectionManager::Init() {
    const Ref<INetworkManager> network = MireNetwork::GetNetworkManager();
    // Made before the online states, which both receive this one package system.
    networkPackageSystem = New<NetworkPackageSystem>(network->MaxCommandPackageQueue());
    offlineState = New<OfflineState>(this);
    startedHostState = New<StartedHostState>(this, networkPackageSystem);
    connectedToHostState = New<ConnectedToHostState>(this, networkPackageSystem);
    currentState = offlineState;
    network->OnServerStarted.Add(this, &ConnectionManager::EnterHostState);
    network->OnServerStopped.Add(this, &ConnectionManager::EnterOfflineState);
    network->OnClientStarted.Add(this, &ConnectionManager::EnterConnectedState);
    network->OnClientStopped.Add(this, &ConnectionManager::EnterOfflineState);
}

void ConnectionManager::DeInit() {
    const Ref<INetworkManager> network = MireNetwork::GetNetworkManager();
    if (!network) return;
    network->OnServerStarted.Remove(this, &ConnectionManager::EnterHostState);
    network->OnServerStopped.Remove(this, &ConnectionManager::EnterOfflineState);
    network->OnClientStarted.Remove(this, &ConnectionManager::EnterConnectedState);
    network->OnClientStopped.Remove(this, &ConnectionManager::EnterOfflineState);
}

void ConnectionManager::Update() {
    // The package system begins its frame first, since an online state packs and sends through it
    // in its own Update.
    networkPackageSystem->StartFrame();
    currentState->Update();
}

void ConnectionManager::EnterHostState() { ChangeState(startedHostState); }

void ConnectionManager::EnterConnectedState() { ChangeState(connectedToHostState); }

void ConnectionManager::EnterOfflineState() { ChangeState(offlineState); }

void ConnectionManager::ChangeState(Ref<ConnectionState> nextState) {
    Log::Message("Changed connection state from " + ClassName(currentState) + " to " + ClassName(nextState) + ".");
    // The old state leaves before the new one enters: an online Exit unregisters the message
    // channels, which would undo the registration of a state entered earlier.
    if (currentState) currentState->Exit();
    currentState = nextState;
    nextState->Enter();
}

}  // namespace hollowmere
