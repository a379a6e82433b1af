/*
 * Declares the owner of the connection states, which are made once in Init and then reused, with
 * currentState pointing at one of them.
 */
#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class ConnectedToHostState;
class ConnectionState;
class NetworkPackageSystem;
class OfflineState;
class StartedHostState;

// Keeps the connection state, which follows the network manager's events, and routes all game traffic through it.
class ConnectionManager : public Object {
public:
    void Init();
    void Update();
    void DeInit();

    Ref<ConnectionState> CurrentState() const { return currentState; }
    Ref<NetworkPackageSystem> GetNetworkPackageSystem() const { return networkPackageSystem; }
    Ref<StartedHostState> GetStartedHostState() const { return startedHostState; }
    Ref<ConnectedToHostState> GetConnectedToHostState() const { return connectedToHostState; }

    // Runs Exit on the old state and Enter on the new one, even when both are the same object.
    void ChangeState(Ref<ConnectionState> nextState);

private:
    void EnterHostState();
    void EnterConnectedState();
    void EnterOfflineState();

    // Shared by both online states, so received and waiting packages are tracked in one place.
    Ref<NetworkPackageSystem> networkPackageSystem;
    Ref<ConnectionState> currentState;
    Ref<OfflineState> offlineState;
    Ref<StartedHostState> startedHostState;
    Ref<ConnectedToHostState> connectedToHostState;
};

}  // namespace hollowmere
