/*
 * Registers the transport's settings for reflection and stores address and port as a pair, which
 * takes effect when a session next starts with them.
 */
#include "engine/net/NetworkTransport.h"

#include "engine/reflect/Reflect.h"

namespace engine {

REFLECT(NetworkTransport, Behaviour) {
    FIELD(address);
    FIELD(port);
    FIELD(maxPayloadSize);
    FIELD(maxConnections);
    FIELD(maxMessageBytesFromClients);
    FIELD(maxMessageBytesFromHost);
    FIELD(peerTimeoutMilliseconds);
    FIELD(connectTimeoutPolls);
}

void NetworkTransport::SetConnectionData(std::string ip, uint16_t portNumber) {
    address = std::move(ip);
    port = portNumber;
}

}  // namespace engine
