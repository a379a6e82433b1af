#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Event.h"
#include "engine/core/Exception.h"
#include "engine/core/List.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class NetworkStatsMonitor;
class NetworkTransport;

// What a named message carries, read from its start to its end.
class NetworkMessageReader {
public:
    explicit NetworkMessageReader(std::span<const uint8_t> bytes) : bytes(bytes) {}

    size_t Length() const { return bytes.size(); }
    size_t Position() const { return position; }
    size_t Remaining() const { return bytes.size() - position; }
    // False, and nothing read, when fewer bytes are left than asked for.
    bool TryReadBytes(size_t count, std::vector<uint8_t>& into);

private:
    std::span<const uint8_t> bytes;
    size_t position = 0;
};

// Why a host ended a client's connection; the client learns it as the connection closes.
enum class NetworkDisconnectReason : uint32_t {
    None = 0,              // no reason given: the line went dead, or the other side's program was stopped
    MalformedMessage = 1,  // the client sent a message that the host could not read
    Flooding = 2,          // the client asked for more than the host gives one client
    GameInProgress = 3,    // the host's game is under way and takes nobody new
    Unreachable = 4,       // on the client only: no host answered at the address in time
    TooSlow = 5,           // the client did not answer the host in time
    SentAway = 6,          // the host's player sent the client away
    Left = 7,              // the other side said goodbye: it left, or shut down
    LineLost = 8,          // the other side stopped answering, and no goodbye came
};

// Thrown by a handler on the host when a client asks for more than it may: the host lets that client go.
class NetworkFloodException : public Exception {
public:
    using Exception::Exception;
};

// One networked game on this machine: either hosting, which makes the host client 0, or a client of a host. Every
// message is a named, reliable message, and all of them travel in one ordered stream, so none overtakes another.
// Messages may be as large as a whole save; a name that nobody registered is dropped on arrival.
class NetworkSession : public Behaviour {
public:
    static constexpr uint64_t SERVER_CLIENT_ID = 0;
    static constexpr size_t MAX_NAME_LENGTH = 255;

    using MessageHandler = Callback<void(uint64_t, NetworkMessageReader&)>;

    NetworkSession();
    ~NetworkSession() override;

    // The one that is awake, or none.
    static Ref<NetworkSession> Singleton();

    Event<> OnServerStarted;
    Event<bool> OnServerStopped;  // whether the server was also a client, as the host always is
    Event<uint64_t> OnClientConnected;
    Event<bool> OnClientStopped;  // whether the stopped client was the host
    Event<uint64_t> OnClientDisconnected;

    // The transport beside this session, whose address and port each start uses.
    Ref<NetworkTransport> Transport() const;

    // Both answer false when the address cannot be used or a session already runs. The host's own connection is
    // reported before StartHost returns; a client is connected once OnClientConnected names its own id.
    bool StartHost();
    bool StartClient();
    // Kept messages are still delivered before the connections close, unless they are to be discarded.
    void Shutdown(bool discardMessageQueue = false);
    // At once, for a program that is going away: the peers are told, but nothing that waits is delivered.
    void ShutdownNow();
    // On the host: ends one remote client's connection and forgets it at once, so nothing more of it is read.
    void DisconnectClient(uint64_t clientId, NetworkDisconnectReason reason);
    // On a client: why the host ended its last connection.
    NetworkDisconnectReason LastDisconnectReason() const { return lastDisconnectReason; }
    // On the host: why the client that OnClientDisconnected last named went, read while that event runs.
    NetworkDisconnectReason LastClientDisconnectReason() const { return lastClientDisconnectReason; }

    bool IsHost() const { return role == Role::Host; }
    bool IsClient() const { return role != Role::None; }
    bool IsListening() const { return role != Role::None; }
    bool IsConnectedClient() const;
    uint64_t LocalClientId() const { return localClientId; }
    // On the host: the connected remote clients and the host itself, in the order of joining.
    List<uint64_t> ConnectedClientIds() const;

    void RegisterNamedMessageHandler(std::string name, MessageHandler handler);
    void UnregisterNamedMessageHandler(const std::string& name);
    // A client sends only to the host. False when the destination is not connected or the name is too long.
    bool SendNamedMessage(std::string_view name, uint64_t clientId, std::span<const uint8_t> payload);
    void SendNamedMessage(std::string_view name, const List<uint64_t>& clientIds, std::span<const uint8_t> payload);

    // The port this machine listens on or sends from; a host asked for port 0 gets a free one.
    uint16_t BoundPort() const;
    // Blocks until something arrives or the time is up; false when nothing came. For programs that wait on a peer.
    bool WaitForTraffic(int milliseconds) const;

    // Takes what arrived and raises it; the frame does this, and tests without frames call it themselves.
    void Poll();
    // Sends what is waiting.
    void Flush();

    Ref<NetworkStatsMonitor> StatsMonitor() const;
    int64_t MessagesSent() const { return messagesSent; }

    struct Link;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    int FrameOrder() const override;

private:
    REFLECTED(NetworkSession);

    enum class Role { None, Host, Client };

    void OnFrame() override;
    void OnAfterFrame() override;

    bool Listen(bool asHost);
    void HandleConnect(void* peer);
    // Gives the peer the transport's time-out, when it sets one.
    void ApplyPeerTimeout(void* peer) const;
    // A time-out changed on the transport holds for the peers already connected too.
    void FollowPeerTimeout();
    void HandleDisconnect(void* peer, uint32_t reason);
    void HandlePacket(void* peer, std::span<const uint8_t> bytes);
    void HandleWelcome(std::span<const uint8_t> body);
    void HandleNamedMessage(uint64_t sender, std::span<const uint8_t> body);
    void DeliverFromRemoteClient(uint64_t sender, std::string_view name, const MessageHandler& handler,
                                 NetworkMessageReader& reader);
    void StopAfterLosingHost();
    void CountConnectingPoll();
    void CloseLink(bool discardMessageQueue);
    void ServiceClosingLinks();
    void* PeerOf(uint64_t clientId) const;
    uint64_t SenderOf(void* peer) const;
    uint64_t FreeClientId() const;

    static inline Weak<NetworkSession> singleton;

    Role role = Role::None;
    bool isClientConnected = false;
    NetworkDisconnectReason lastDisconnectReason = NetworkDisconnectReason::None;
    NetworkDisconnectReason lastClientDisconnectReason = NetworkDisconnectReason::None;
    int connectingPolls = 0;  // polls of a client that the host has not welcomed yet
    int followedPeerTimeout = 0;
    uint64_t localClientId = 0;
    std::unique_ptr<Link> link;
    std::vector<std::unique_ptr<Link>> closingLinks;
    std::map<void*, uint64_t> clientIdsByPeer;
    List<uint64_t> clientsInJoinOrder;
    std::map<std::string, MessageHandler, std::less<>> handlers;
    Ref<NetworkStatsMonitor> statsMonitor;
    int64_t messagesSent = 0;
    int64_t messagesReceived = 0;
};

}  // namespace engine
