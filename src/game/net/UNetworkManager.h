/*
 * Declares the game's network manager, which combines a scene behaviour with the INetworkManager
 * interface. Its getters answer from a few cached fields and from the session, while private
 * handlers keep those fields in step with session events.
 */
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/net/ConnectionNotificationManager.h"
#include "game/net/INetworkManager.h"

namespace engine {
class NetworkSession;
class NetworkTransport;
}  // namespace engine

namespace hollowmere {

// Starts a host or a client through the session beside it, and turns the session's connection events into its own.
class UNetworkManager : public Behaviour, public INetworkManager {
public:
    // Held weakly, so this manager does not keep the transport alive and the pointer can turn
    // null.
    Weak<NetworkTransport> networkTransport;
    int maxCommandPackageQueue = 15;

    bool IsHost() const override;
    bool IsClient() const override;
    uint64_t MyId() const override;
    bool IsCoopGame() const override { return isCoopGame; }
    int MaxCommandPackageQueue() const override { return maxCommandPackageQueue; }
    int MaxPayloadSize() const override;
    uint64_t ServerClientId() const override { return serverClientId; }
    List<uint64_t> OtherClients() const override { return otherClients; }

    void Init() override;
    void DeInit() override;
    bool StartHostGame(std::string ip, uint16_t port) override;
    bool ConnectToHost(std::string ip, uint16_t port) override;

    void StartClient();
    void DisconnectFromHost() override;
    void DisconnectClient() {}

    void NotifyConnectionStatus(uint64_t clientId, ConnectionNotificationManager::ConnectionStatus status);

private:
    REFLECTED(UNetworkManager);

    void OnServerStarted_Internal();
    void OnServerStopped_Internal(bool wasClient);
    void OnClientStarted_Internal(uint64_t clientId);
    void OnClientStoppedInternal(bool wasHost);
    void OnClientDisconnectedInternal(uint64_t clientId);
    void ForgetCoopGame();

    // Set by Init once a session and a transport are found; StartHostGame refuses to run before
    // that.
    bool isManagerInitedCorrectly = false;
    bool isSubscribedToNotifications = false;
    // Stays 0 until a notification names the host; message channels compare senders with it.
    uint64_t serverClientId = 0;
    List<uint64_t> otherClients;
    // Follows the result of the last StartHostGame or ConnectToHost that got as far as starting,
    // and goes back to false when the session stops.
    bool isCoopGame = false;
};

}  // namespace hollowmere
