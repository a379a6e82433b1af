/*
 * Runs a host or a client over one ENet link: Listen opens it, Poll takes arrivals and passes them
 * on, and Flush sends what is queued. A client counts as connected only once the host's welcome
 * has given it an id; after that, named messages go to the registered handlers. The host records
 * its remote clients both by peer and in join order, and the two must change together. Callbacks
 * may shut the session down, so state is settled before they run and the link is tested again
 * after them. A link closed gently moves to closingLinks and is serviced there until its peers are
 * gone.
 */
#include "engine/net/NetworkSession.h"

#include <enet/enet.h>

#include <cstring>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/net/NetworkStatsMonitor.h"
#include "engine/net/NetworkTransport.h"
#include "engine/reflect/Reflect.h"

namespace engine {

namespace {

// The first byte of every packet says what follows.
enum class PacketKind : uint8_t {
    Welcome = 1,  // host to a new client: its id, 8 bytes little-endian
    Named = 2,    // the name's length in 2 bytes, the name, then the payload
};

constexpr size_t WELCOME_BYTES = 1 + 8;
constexpr size_t NAMED_HEADER_BYTES = 1 + 2;
// What a side that leaves tells the others, so that they can tell a goodbye from a line that went dead: the library
// reports a timeout as a disconnection without a reason.
constexpr auto GOODBYE = static_cast<enet_uint32>(NetworkDisconnectReason::Left);
// Polls of a closing link before it is dropped, whether or not its peers said goodbye.
constexpr int CLOSING_POLLS = 600;

void InitialiseEnetOnce() {
    static std::once_flag once;
    // If the start throws, the flag stays unset and the next call tries again.
    std::call_once(once, [] {
        if (enet_initialize() != 0) throw IOException("The network library could not start");
        atexit(enet_deinitialize);
    });
}

void WriteLittleEndian(uint8_t* into, uint64_t value, int bytes) {
    // The lowest byte goes first: 0x0102 in two bytes becomes 02 01. Bits above the given width
    // are dropped.
    for (int index = 0; index < bytes; ++index) into[index] = static_cast<uint8_t>(value >> (8 * index));
}

uint64_t ReadLittleEndian(const uint8_t* from, int bytes) {
    uint64_t value = 0;
    // Each byte is widened before the shift, because the eighth one moves by 56 bits, too far for
    // an int.
    for (int index = 0; index < bytes; ++index) value |= uint64_t{from[index]} << (8 * index);
    return value;
}

}  // namespace

// Owns the ENet host, and with it the peers, which live inside the host. The server pointer and
// the peer keys in clientIdsByPeer are therefore invalid once the link is destroyed.
struct NetworkSession::Link {
    ENetHost* host = nullptr;
    ENetPeer* server = nullptr;  // a client's way to its host
    int closingPolls = 0;

    ~Link() {
        if (host) enet_host_destroy(host);
    }
};

bool NetworkMessageReader::TryReadBytes(size_t count, std::vector<uint8_t>& into) {
    // Comparing with what remains avoids a sum that could overflow. On failure neither the
    // position nor the output changes.
    if (count > Remaining()) return false;
    into.assign(bytes.begin() + static_cast<ptrdiff_t>(position),
                bytes.begin() + static_cast<ptrdiff_t>(position + count));
    position += count;
    return true;
}

REFLECT(NetworkSession, Behaviour) {}

NetworkSession::NetworkSession() = default;
NetworkSession::~NetworkSession() = default;

Ref<NetworkSession> NetworkSession::Singleton() { return singleton ? Ref<NetworkSession>(singleton) : nullptr; }

void NetworkSession::OnCreate() {
    statsMonitor = New<NetworkStatsMonitor>();
    // The first session keeps the role of singleton; a later one does not replace it.
    if (!singleton) singleton = this;
}

void NetworkSession::OnDestroy() {
    ShutdownNow();
    // ShutdownNow runs the stop callbacks, and one of them may have opened a link again. This
    // closes it without further callbacks.
    CloseLink(true);
    closingLinks.clear();
    if (singleton == this) singleton = nullptr;
}

// Arrivals are taken before anything else of the frame, and sends leave after it.
int NetworkSession::FrameOrder() const { return -1000; }

void NetworkSession::OnFrame() { Poll(); }

void NetworkSession::OnAfterFrame() { Flush(); }

Ref<NetworkTransport> NetworkSession::Transport() const { return GetComponent<NetworkTransport>(); }

Ref<NetworkStatsMonitor> NetworkSession::StatsMonitor() const { return statsMonitor; }

// A host is its own client from the start, while a client has to wait for the welcome.
bool NetworkSession::IsConnectedClient() const { return role == Role::Host || isClientConnected; }

List<uint64_t> NetworkSession::ConnectedClientIds() const { return clientsInJoinOrder; }

bool NetworkSession::StartHost() { return Listen(true); }

bool NetworkSession::StartClient() { return Listen(false); }

// The new link stays local until it is complete, so a failed attempt leaves the session as it was
// and frees the ENet host. For a client, true means that connecting has begun, not that a host has
// answered.
bool NetworkSession::Listen(bool asHost) {
    const Ref<NetworkTransport> transport = Transport();
    if (role != Role::None || !transport) return false;
    InitialiseEnetOnce();
    ENetAddress address{};
    // The text is first read as a numeric address; only when that fails is it looked up as a name.
    if (enet_address_set_host_ip(&address, transport->address.c_str()) != 0 &&
        enet_address_set_host(&address, transport->address.c_str()) != 0) {
        Log::Warning("The network address [{0}] is not understood", transport->address);
        return false;
    }
    address.port = transport->port;
    auto opened = std::make_unique<Link>();
    // Both sides use a single channel and set no bandwidth limit. The client binds no fixed port
    // and has one peer slot, for its host.
    opened->host = asHost ? enet_host_create(&address, static_cast<size_t>(transport->maxConnections), 1, 0, 0)
                          : enet_host_create(nullptr, 1, 1, 0, 0);
    if (!opened->host) {
        Log::Warning("Could not open the network port {0}", transport->port);
        return false;
    }
    // The library stalls the whole stream on a message above its limit; so the host takes what the largest save
    // needs, and drops what a client sends above the clients' limit itself.
    opened->host->maximumPacketSize = static_cast<size_t>(transport->maxMessageBytesFromHost);
    if (!asHost) {
        opened->server = enet_host_connect(opened->host, &address, 1, 0);
        if (!opened->server) return false;
        ApplyPeerTimeout(opened->server);
    }
    link = std::move(opened);
    role = asHost ? Role::Host : Role::Client;
    lastDisconnectReason = NetworkDisconnectReason::None;
    connectingPolls = 0;
    // On a client this only holds the place until the welcome brings the real id.
    localClientId = SERVER_CLIENT_ID;
    if (asHost) {
        clientsInJoinOrder = {SERVER_CLIENT_ID};
        // The callbacks come last, when the link, role and client list are in place, so they can
        // already send or shut down.
        OnServerStarted();
        OnClientConnected(SERVER_CLIENT_ID);
    }
    return true;
}

void NetworkSession::Shutdown(bool discardMessageQueue) {
    if (role == Role::None) return;
    // Asked before CloseLink, which resets the role.
    const bool wasHost = IsHost();
    CloseLink(discardMessageQueue);
    OnClientStopped(wasHost);
    if (wasHost) OnServerStopped(true);
}

// Unlike Shutdown, this sends the goodbye at once and does not wait for queued messages or an
// answer. The notice may get lost, and then the other side learns of it by its timeout.
void NetworkSession::ShutdownNow() {
    if (role == Role::None) return;
    for (size_t index = 0; index < link->host->peerCount; ++index) {
        ENetPeer* peer = &link->host->peers[index];
        // The peers array covers every slot of the host, including unused ones, which are in the
        // disconnected state.
        if (peer->state != ENET_PEER_STATE_DISCONNECTED) enet_peer_disconnect_now(peer, GOODBYE);
    }
    const bool wasHost = IsHost();
    CloseLink(true);
    OnClientStopped(wasHost);
    if (wasHost) OnServerStopped(true);
}

void NetworkSession::CloseLink(bool discardMessageQueue) {
    // The gentle way lets each peer receive its queued messages before the goodbye and keeps the
    // link alive in closingLinks for that. The other way destroys the link at once and sends no
    // goodbye itself. Neither runs callbacks; the callers do that.
    if (link && !discardMessageQueue) {
        for (size_t index = 0; index < link->host->peerCount; ++index) {
            ENetPeer* peer = &link->host->peers[index];
            if (peer->state != ENET_PEER_STATE_DISCONNECTED) enet_peer_disconnect_later(peer, GOODBYE);
        }
        enet_host_flush(link->host);
        closingLinks.push_back(std::move(link));
    }
    link.reset();
    role = Role::None;
    isClientConnected = false;
    clientIdsByPeer.clear();
    clientsInJoinOrder.Clear();
}

uint16_t NetworkSession::BoundPort() const {
    ENetAddress address{};
    // The socket is asked, not the settings, so the answer is right even when port 0 let the
    // system choose.
    if (!link || enet_socket_get_address(link->host->socket, &address) != 0) return 0;
    return address.port;
}

// Waits for the current link only and takes nothing from the socket; Poll does the reading.
bool NetworkSession::WaitForTraffic(int milliseconds) const {
    if (!link) return false;
    enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE;
    // The wait replaces the condition with what happened. Running out of time also returns 0, so
    // the receive bit has to be tested as well.
    return enet_socket_wait(link->host->socket, &condition, static_cast<enet_uint32>(milliseconds)) == 0 &&
           (condition & ENET_SOCKET_WAIT_RECEIVE) != 0;
}

void NetworkSession::Poll() {
    ServiceClosingLinks();
    CountConnectingPoll();
    FollowPeerTimeout();
    ENetEvent event{};
    // A callback can close the link while an event is handled, so it is tested before each further
    // event.
    while (link && enet_host_service(link->host, &event, 0) > 0) {
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT: HandleConnect(event.peer); break;
            case ENET_EVENT_TYPE_DISCONNECT: HandleDisconnect(event.peer, event.data); break;
            case ENET_EVENT_TYPE_RECEIVE:
                // The span points into the packet, so it is valid only until the packet is
                // destroyed below.
                HandlePacket(event.peer, {event.packet->data, event.packet->dataLength});
                enet_packet_destroy(event.packet);
                break;
            case ENET_EVENT_TYPE_NONE: break;
        }
    }
}

// A host that never answers is given up after the transport's count of polls, whatever the clock says.
void NetworkSession::CountConnectingPoll() {
    const Ref<NetworkTransport> transport = Transport();
    if (role != Role::Client || isClientConnected || !transport || transport->connectTimeoutPolls <= 0) return;
    // With a limit of 3, polls one to three keep waiting and the fourth gives up. A limit of zero
    // or less waits for as long as ENet itself does.
    if (++connectingPolls <= transport->connectTimeoutPolls) return;
    Log::Warning("No host answered at {0}:{1}", transport->address, transport->port);
    StopAfterLosingHost();
}

void NetworkSession::Flush() {
    if (link) enet_host_flush(link->host);
    ServiceClosingLinks();
}

void NetworkSession::ServiceClosingLinks() {
    for (auto closing = closingLinks.begin(); closing != closingLinks.end();) {
        ENetEvent event{};
        while (enet_host_service((*closing)->host, &event, 0) > 0) {
            if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
        }
        // Both Poll and Flush come through here, so a link polled by the frame hooks alone uses up
        // its 600 polls in about 300 frames. Erasing it destroys its ENet host.
        const bool isDone = (*closing)->host->connectedPeers == 0 || ++(*closing)->closingPolls > CLOSING_POLLS;
        closing = isDone ? closingLinks.erase(closing) : closing + 1;
    }
}

void NetworkSession::HandleConnect(void* peer) {
    if (!IsHost()) return;  // a client's own connection counts once the host has welcomed it
    ApplyPeerTimeout(peer);
    const uint64_t clientId = FreeClientId();
    clientIdsByPeer[peer] = clientId;
    clientsInJoinOrder.Add(clientId);
    // The packet is created without data and filled in place. It is queued before
    // OnClientConnected runs, so whatever that callback sends on the same reliable channel arrives
    // after the welcome.
    ENetPacket* welcome = enet_packet_create(nullptr, WELCOME_BYTES, ENET_PACKET_FLAG_RELIABLE);
    welcome->data[0] = static_cast<uint8_t>(PacketKind::Welcome);
    WriteLittleEndian(welcome->data + 1, clientId, 8);
    // ENet takes over a packet only when the send succeeds; otherwise it has to be destroyed here.
    if (enet_peer_send(static_cast<ENetPeer*>(peer), 0, welcome) != 0) enet_packet_destroy(welcome);
    OnClientConnected(clientId);
}

void NetworkSession::ApplyPeerTimeout(void* peer) const {
    const Ref<NetworkTransport> transport = Transport();
    if (!transport || transport->peerTimeoutMilliseconds <= 0) return;
    const auto limit = static_cast<enet_uint32>(transport->peerTimeoutMilliseconds);
    // The 0 selects ENet's default retry limit. With the minimum and maximum equal, a peer is
    // given up once a reliable packet has gone unanswered for this long, however many retries that
    // took.
    enet_peer_timeout(static_cast<ENetPeer*>(peer), 0, limit, limit);
}

void NetworkSession::FollowPeerTimeout() {
    const Ref<NetworkTransport> transport = Transport();
    // Lets a changed setting reach peers that are already connected, and touches them only when
    // the value differs from the one last applied.
    if (!link || !transport || transport->peerTimeoutMilliseconds == followedPeerTimeout) return;
    followedPeerTimeout = transport->peerTimeoutMilliseconds;
    for (size_t index = 0; index < link->host->peerCount; ++index) {
        ENetPeer* peer = &link->host->peers[index];
        if (peer->state != ENET_PEER_STATE_DISCONNECTED) ApplyPeerTimeout(peer);
    }
}

void NetworkSession::HandleDisconnect(void* peer, uint32_t reason) {
    if (!IsHost()) {
        lastDisconnectReason = static_cast<NetworkDisconnectReason>(reason);
        if (lastDisconnectReason == NetworkDisconnectReason::MalformedMessage) {
            Log::Warning("The host ended the connection: it could not read a message of this game");
        } else if (lastDisconnectReason == NetworkDisconnectReason::Flooding) {
            Log::Warning("The host ended the connection: this game asked it for too much");
        }
        StopAfterLosingHost();
        return;
    }
    const auto found = clientIdsByPeer.find(peer);
    // DisconnectClient has already removed its peer and run the callback, so the event that
    // follows ends here and the client is not reported twice.
    if (found == clientIdsByPeer.end()) return;
    const uint64_t clientId = found->second;
    clientIdsByPeer.erase(found);
    clientsInJoinOrder.Remove(clientId);
    // A client whose line times out gives no reason at all.
    const auto said = static_cast<NetworkDisconnectReason>(reason);
    lastClientDisconnectReason = said == NetworkDisconnectReason::None ? NetworkDisconnectReason::LineLost : said;
    OnClientDisconnected(clientId);
}

// The host went away, or never answered: the client stops as if it had been shut down.
void NetworkSession::StopAfterLosingHost() {
    const bool wasConnected = isClientConnected;
    // A reason given by the host is kept. Without one, a client that had been welcomed lost its
    // line, and one that had not never reached the host.
    if (lastDisconnectReason == NetworkDisconnectReason::None) {
        lastDisconnectReason = wasConnected ? NetworkDisconnectReason::LineLost : NetworkDisconnectReason::Unreachable;
    }
    // Closing clears isClientConnected, which is why it was saved above. The callbacks then see a
    // stopped session and may start a new one.
    CloseLink(true);
    if (wasConnected) OnClientDisconnected(SERVER_CLIENT_ID);
    OnClientStopped(false);
}

void NetworkSession::HandlePacket(void* peer, std::span<const uint8_t> bytes) {
    if (bytes.empty()) return;
    const Ref<NetworkTransport> transport = Transport();
    if (IsHost() && transport && bytes.size() > static_cast<size_t>(transport->maxMessageBytesFromClients)) {
        Log::Warning("A message of {0} bytes from client [{1}] was dropped: it is above the limit", bytes.size(),
                     SenderOf(peer));
        return;
    }
    // A client the host has let go may still have packets on the way; they are nobody's now.
    if (IsHost() && !clientIdsByPeer.contains(peer)) return;
    const auto kind = static_cast<PacketKind>(bytes[0]);
    // Only a client accepts a welcome, and only from its own server. Named messages that arrive
    // before the welcome, and unknown kinds, are dropped without a word.
    if (kind == PacketKind::Welcome && !IsHost() && peer == link->server) {
        HandleWelcome(bytes);
    } else if (kind == PacketKind::Named && IsConnectedClient()) {
        HandleNamedMessage(SenderOf(peer), bytes);
    }
}

void NetworkSession::HandleWelcome(std::span<const uint8_t> body) {
    // A second welcome is ignored, so the id stays the same for the whole connection.
    if (body.size() != WELCOME_BYTES || isClientConnected) return;
    localClientId = ReadLittleEndian(body.data() + 1, 8);
    isClientConnected = true;
    OnClientConnected(localClientId);
}

void NetworkSession::HandleNamedMessage(uint64_t sender, std::span<const uint8_t> body) {
    if (body.size() < NAMED_HEADER_BYTES) return;
    const size_t nameLength = ReadLittleEndian(body.data() + 1, 2);
    // The size check above keeps this subtraction from wrapping. A packet of 10 bytes leaves 7 for
    // the name and payload, so a name length of 8 is dropped.
    if (nameLength > body.size() - NAMED_HEADER_BYTES) return;
    const std::string_view name(reinterpret_cast<const char*>(body.data() + NAMED_HEADER_BYTES), nameLength);
    const auto handler = handlers.find(name);
    if (handler == handlers.end()) return;
    ++messagesReceived;
    NetworkMessageReader reader(body.subspan(NAMED_HEADER_BYTES + nameLength));
    // A copy, because the handler may unregister or replace itself while it runs, which would
    // destroy the function being called.
    const MessageHandler callback = handler->second;
    if (IsHost() && sender != SERVER_CLIENT_ID) {
        DeliverFromRemoteClient(sender, name, callback, reader);
        return;
    }
    Guarded([&] { callback(sender, reader); });
}

// What a remote client sends is outside input: a message that its handler cannot take is the client's fault, not the
// host's, so the host names it in the log, lets that client go and plays on.
void NetworkSession::DeliverFromRemoteClient(uint64_t sender, std::string_view name, const MessageHandler& handler,
                                             NetworkMessageReader& reader) {
    try {
        handler(sender, reader);
    } catch (const NetworkFloodException& flood) {
        // Flooding is caught ahead of the general case so that it keeps its own reason, which the
        // client's HandleDisconnect receives.
        Log::Warning("Client [{0}] was disconnected: it sent too many messages of {1} ({2})", sender, name,
                     flood.what());
        DisconnectClient(sender, NetworkDisconnectReason::Flooding);
    } catch (const std::exception& failure) {
        Log::Warning("Client [{0}] was disconnected: its message {1} could not be read ({2})", sender, name,
                     failure.what());
        DisconnectClient(sender, NetworkDisconnectReason::MalformedMessage);
    }
}

void NetworkSession::DisconnectClient(uint64_t clientId, NetworkDisconnectReason reason) {
    if (!IsHost() || clientId == SERVER_CLIENT_ID) return;
    void* peer = PeerOf(clientId);
    if (!peer) return;
    // The disconnection finishes later, but the client is forgotten at once: HandlePacket then
    // ignores what it still sends, and its id is free for the next to join.
    enet_peer_disconnect(static_cast<ENetPeer*>(peer), static_cast<enet_uint32>(reason));
    clientIdsByPeer.erase(peer);
    clientsInJoinOrder.Remove(clientId);
    lastClientDisconnectReason = reason;
    OnClientDisconnected(clientId);
}

// The lowest id that nobody connected holds, so that a friend who comes back is the same number again.
uint64_t NetworkSession::FreeClientId() const {
    // If the ids one and three above the host's are taken, the result is two above it.
    uint64_t id = SERVER_CLIENT_ID + 1;
    while (clientsInJoinOrder.Contains(id)) ++id;
    return id;
}

uint64_t NetworkSession::SenderOf(void* peer) const {
    if (!IsHost()) return SERVER_CLIENT_ID;
    const auto found = clientIdsByPeer.find(peer);
    // An unknown peer yields the host's own id, so a message may be delivered under this id only
    // after the peer was found, as HandlePacket makes sure.
    return found == clientIdsByPeer.end() ? SERVER_CLIENT_ID : found->second;
}

void* NetworkSession::PeerOf(uint64_t clientId) const {
    if (!link) return nullptr;
    // A client can reach only its host, and only after the welcome. On the host, its own id has no
    // peer, so a message it addresses to itself goes nowhere.
    if (!IsHost()) return clientId == SERVER_CLIENT_ID && isClientConnected ? link->server : nullptr;
    for (const auto& [peer, id] : clientIdsByPeer) {
        if (id == clientId) return peer;
    }
    return nullptr;
}

void NetworkSession::RegisterNamedMessageHandler(std::string name, MessageHandler handler) {
    // Registering a name again replaces its earlier handler.
    handlers[std::move(name)] = std::move(handler);
}

void NetworkSession::UnregisterNamedMessageHandler(const std::string& name) { handlers.erase(name); }

bool NetworkSession::SendNamedMessage(std::string_view name, uint64_t clientId, std::span<const uint8_t> payload) {
    SendNamedMessage(name, List<uint64_t>{clientId}, payload);
    // True means that the addressee has a peer and the name fits, not that the message has
    // arrived. A client's message goes to the host whatever id was given.
    return PeerOf(IsHost() ? clientId : SERVER_CLIENT_ID) != nullptr && name.size() <= MAX_NAME_LENGTH;
}

void NetworkSession::SendNamedMessage(std::string_view name, const List<uint64_t>& clientIds,
                                      std::span<const uint8_t> payload) {
    if (!link || name.size() > MAX_NAME_LENGTH) return;
    const size_t length = NAMED_HEADER_BYTES + name.size() + payload.size();
    // One packet serves all recipients; ENet counts how many peers still hold it.
    ENetPacket* packet = enet_packet_create(nullptr, length, ENET_PACKET_FLAG_RELIABLE);
    packet->data[0] = static_cast<uint8_t>(PacketKind::Named);
    // The length has two bytes, so MAX_NAME_LENGTH must not exceed 65535.
    WriteLittleEndian(packet->data + 1, name.size(), 2);
    std::memcpy(packet->data + NAMED_HEADER_BYTES, name.data(), name.size());
    if (!payload.empty()) std::memcpy(packet->data + NAMED_HEADER_BYTES + name.size(), payload.data(), payload.size());
    for (const uint64_t clientId : clientIds.Items()) {
        auto* peer = static_cast<ENetPeer*>(PeerOf(IsHost() ? clientId : SERVER_CLIENT_ID));
        if (peer && enet_peer_send(peer, 0, packet) == 0) ++messagesSent;
        // A client has one way out, so a longer list must not send the host the same message
        // several times.
        if (!IsHost()) break;
    }
    // No peer took the packet, so it still belongs to this method.
    if (packet->referenceCount == 0) enet_packet_destroy(packet);
}

}  // namespace engine
