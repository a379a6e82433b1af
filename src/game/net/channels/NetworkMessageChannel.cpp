/*
 * Connects the channels to the session's named messages. Registering routes incoming messages of a
 * name to a channel's OnReceive, and sending picks the receivers from the role of this machine and
 * the current connection state. Without a session, registering and sending quietly do nothing.
 */
#include "game/net/channels/NetworkMessageChannel.h"

#include "engine/net/NetworkSession.h"
#include "game/net/MireNetwork.h"
#include "game/net/states/ConnectionManager.h"
#include "game/net/states/ConnectionState.h"

namespace hollowmere::message_channels {

void Register(const std::string& name, Ref<NetworkMessageChannelBase> channel) {
    const Ref<NetworkSession> session = NetworkSession::Singleton();
    if (!session) return;
    // The handler captures a weak reference, so a message that arrives after the channel is gone
    // is ignored.
    const Weak<NetworkMessageChannelBase> receiver = channel;
    session->RegisterNamedMessageHandler(name, {channel, [receiver](uint64_t sender, NetworkMessageReader& payload) {
                                                    if (receiver) receiver->OnReceive(sender, payload);
                                                }});
}

void Unregister(const std::string& name) {
    if (const Ref<NetworkSession> session = NetworkSession::Singleton()) session->UnregisterNamedMessageHandler(name);
}

// Both deliveries are reliable and ordered, and the session fragments whatever is large; so they travel alike.
void SendMessage(const std::string& name, NetworkDelivery, std::span<const uint8_t> buffer, uint64_t customClientId) {
    const Ref<NetworkSession> session = NetworkSession::Singleton();
    const Ref<ConnectionManager> connections = MireNetwork::GetConnectionManager();
    if (!session || !connections) return;
    const List<uint64_t>& destinations = connections->CurrentState()->DestinationClients();
    if (!MireNetwork::GetNetworkManager()->IsHost()) {
        // A client ignores customClientId and sends to its first destination, or nowhere if it has
        // none.
        if (!destinations.IsEmpty()) session->SendNamedMessage(name, destinations[0], buffer);
    } else if (customClientId != 0) {
        session->SendNamedMessage(name, customClientId, buffer);
    } else {
        session->SendNamedMessage(name, destinations, buffer);
    }
}

void PublishBody(const std::string& name, NetworkDelivery delivery, const std::vector<uint8_t>& body,
                 uint64_t customClientId) {
    try {
        SendMessage(name, delivery, body, customClientId);
    } catch (const std::exception& exception) {
        Log::Exception(exception);
        // Rethrown after logging, so the publisher learns that the message did not go out.
        throw;
    }
}

// Moves the reader to its end, so a payload can be read this way once.
std::vector<uint8_t> ReadAll(NetworkMessageReader& payload) {
    std::vector<uint8_t> bytes;
    if (!payload.TryReadBytes(payload.Remaining(), bytes)) throw IOException("Can't read data");
    return bytes;
}

bool IsFromHost(uint64_t senderClientId) {
    const Ref<INetworkManager> network = MireNetwork::GetNetworkManager();
    // A host gets false for each sender, its own id included; so does a machine playing alone,
    // which counts as a host.
    return network && !network->IsHost() && senderClientId == network->ServerClientId();
}

}  // namespace hollowmere::message_channels
