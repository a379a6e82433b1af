#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Behaviour.h"

namespace engine {

// Where a networked session listens or connects, and how much it lets through. It sits beside the session.
class NetworkTransport : public Behaviour {
public:
    std::string address = "127.0.0.1";
    uint16_t port = 7777;
    // The largest command payload the game packs into one message.
    int maxPayloadSize = 6144;
    int maxConnections = 8;
    // Messages from clients are small orders and commands; a save only ever travels from the host.
    int maxMessageBytesFromClients = 256 * 1024;
    int maxMessageBytesFromHost = 64 * 1024 * 1024;
    // How long a peer may go without acknowledging before it counts as gone; 0 keeps the library's own limits.
    int peerTimeoutMilliseconds = 0;
    // Polls, one a frame, that a client waits for the host's welcome before it gives the address up; 0 waits as long
    // as the library does.
    int connectTimeoutPolls = 600;

    void SetConnectionData(std::string ip, uint16_t portNumber);

private:
    REFLECTED(NetworkTransport);
};

}  // namespace engine
