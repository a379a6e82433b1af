#pragma once

#include <cstdint>
#include <string>

#include "game/Prelude.h"

namespace hollowmere {

// What the rest of the network layer asks of whatever carries the connections.
class INetworkManager {
public:
    virtual ~INetworkManager() = default;

    // A game that never started networking counts as the host.
    virtual bool IsHost() const = 0;
    virtual bool IsClient() const = 0;
    virtual uint64_t MyId() const = 0;
    // A host or a client was started and has not stopped since.
    virtual bool IsCoopGame() const = 0;
    virtual int MaxCommandPackageQueue() const = 0;
    // In bytes, for the commands of one package.
    virtual int MaxPayloadSize() const = 0;
    virtual uint64_t ServerClientId() const = 0;
    // On the host: the connected remote clients.
    virtual List<uint64_t> OtherClients() const = 0;

    virtual void Init() = 0;
    virtual void DeInit() = 0;
    virtual bool StartHostGame(std::string ip, uint16_t port) = 0;
    virtual bool ConnectToHost(std::string ip, uint16_t port) = 0;
    // Ends hosting or the connection to the host, whichever runs; the peers are told.
    virtual void DisconnectFromHost() = 0;

    Event<> OnServerStarted;
    Event<> OnServerStopped;
    Event<> OnClientStarted;
    Event<> OnClientStopped;
    // On the host: a remote client came or went.
    Event<uint64_t> OnClientConnected;
    Event<uint64_t> OnClientDisconnected;
};

}  // namespace hollowmere
