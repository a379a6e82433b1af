#pragma once

#include <cstdint>

#include "game/Prelude.h"

namespace hollowmere {

class ConnectionManager;

// One state of the machine's connection. Game code hands it whatever it wants sent and never asks which state it is.
class ConnectionState : public Object {
public:
    void Construct(Ref<ConnectionManager> manager) { connectionManager = manager; }

    virtual void SendNetworkData(Ref<Object> data) {}
    virtual void ReceiveNetworkData(Ref<Object> data, uint64_t senderClientId) {}
    virtual void Enter() {}
    virtual void Update() {}
    virtual void Exit() {}

    void AddDestinationClient(uint64_t id);
    void RemoveDestinationClient(uint64_t id);
    const List<uint64_t>& DestinationClients() const { return destinationClients; }

protected:
    Weak<ConnectionManager> connectionManager;
    List<uint64_t> destinationClients;
};

// Nothing goes out and nothing comes in.
class OfflineState : public ConnectionState {};

}  // namespace hollowmere
