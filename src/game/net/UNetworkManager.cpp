/*
 * Bridges the game's network interface to the NetworkSession singleton, which is fetched anew by
 * the methods that need it. Init has to find a session and a transport before StartHostGame will
 * run; it then hooks handlers to the session's events, and these sort them by role and raise the
 * class's own events. Connection notifications fill otherClients on a host and serverClientId on a
 * client. isCoopGame ties this together: while it is false, the machine answers as its own host.
 */
#include "game/net/UNetworkManager.h"

#include "engine/net/NetworkSession.h"
#include "engine/net/NetworkTransport.h"
#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(UNetworkManager, Behaviour) {
    FIELD(networkTransport);
    FIELD(maxCommandPackageQueue);
}

// Outside a coop game the answer is true even without a session, so code meant for the host also
// runs in a solo game. In a coop game the session decides, and a missing session gives false.
bool UNetworkManager::IsHost() const {
    if (!isCoopGame) return true;
    const Ref<NetworkSession> session = NetworkSession::Singleton();
    return session && session->IsHost();
}

bool UNetworkManager::IsClient() const {
    if (!isCoopGame) return false;
    const Ref<NetworkSession> session = NetworkSession::Singleton();
    return session && session->IsClient();
}

uint64_t UNetworkManager::MyId() const {
    const Ref<NetworkSession> session = NetworkSession::Singleton();
    return session ? session->LocalClientId() : 0;
}

// Without a transport the limit comes from a default-built one, so callers still get a number.
int UNetworkManager::MaxPayloadSize() const {
    return networkTransport ? networkTransport->maxPayloadSize : NetworkTransport().maxPayloadSize;
}

// Both checks come before the first subscription, so a failed Init leaves no handlers behind.
void UNetworkManager::Init() {
    const Ref<NetworkSession> session = NetworkSession::Singleton();
    if (!session) {
        Log::Error("NetworkManager was not initialized.");
        return;
    }
    if (!networkTransport) {
        Log::Error("Transport protocol was not set.");
        return;
    }
    const Ref<ConnectionNotificationManager> notifications = ConnectionNotificationManager::Singleton();
    // DeInit leaves this subscription in place, so the flag keeps a repeated Init from adding the
    // handler twice.
    if (notifications && !isSubscribedToNotifications) {
        notifications->OnClientConnectionNotification.Add(this, &UNetworkManager::NotifyConnectionStatus);
        isSubscribedToNotifications = true;
    }
    isManagerInitedCorrectly = true;
    session->OnServerStarted.Add(this, &UNetworkManager::OnServerStarted_Internal);
    session->OnServerStopped.Add(this, &UNetworkManager::OnServerStopped_Internal);
    session->OnClientConnected.Add(this, &UNetworkManager::OnClientStarted_Internal);
    session->OnClientStopped.Add(this, &UNetworkManager::OnClientStoppedInternal);
    session->OnClientDisconnected.Add(this, &UNetworkManager::OnClientDisconnectedInternal);
}

// Mirrors the five session subscriptions of Init; a handler added there needs its removal here.
void UNetworkManager::DeInit() {
    const Ref<NetworkSession> session = NetworkSession::Singleton();
    if (!session) return;
    session->OnServerStarted.Remove(this, &UNetworkManager::OnServerStarted_Internal);
    session->OnServerStopped.Remove(this, &UNetworkManager::OnServerStopped_Internal);
    session->OnClientConnected.Remove(this, &UNetworkManager::OnClientStarted_Internal);
    session->OnClientStopped.Remove(this, &UNetworkManager::OnClientStoppedInternal);
    session->OnClientDisconnected.Remove(this, &UNetworkManager::OnClientDisconnectedInternal);
}

void UNetworkManager::OnServerStarted_Internal() { OnServerStarted(); }

// The state is reset before the event goes out, so listeners already see IsHost() true, IsClient()
// false and no other clients.
void UNetworkManager::OnServerStopped_Internal(bool) {
    ForgetCoopGame();
    OnServerStopped();
}

// One session event has two meanings: on a host a client has joined, with the host's own id
// skipped; elsewhere this machine itself has started as a client.
void UNetworkManager::OnClientStarted_Internal(uint64_t clientId) {
    const Ref<NetworkSession> session = NetworkSession::Singleton();
    if (session && session->IsHost()) {
        if (clientId != MyId()) OnClientConnected(clientId);
    } else {
        OnClientStarted();
    }
}

// A stopping host is reset by OnServerStopped_Internal, so it must not raise OnClientStopped as
// well.
void UNetworkManager::OnClientStoppedInternal(bool wasHost) {
    if (wasHost) return;
    ForgetCoopGame();
    OnClientStopped();
}

void UNetworkManager::OnClientDisconnectedInternal(uint64_t clientId) {
    const Ref<NetworkSession> session = NetworkSession::Singleton();
    if (session && session->IsHost() && clientId != MyId()) OnClientDisconnected(clientId);
}

// Once stopped, this machine plays alone again: it is its own host and has nobody to send to.
void UNetworkManager::ForgetCoopGame() {
    isCoopGame = false;
    otherClients.Clear();
}

// The machine's own id changes no state and is just logged. On a client, another id is taken as
// the host's; on a host, Disconnected removes the id and other statuses add it.
void UNetworkManager::NotifyConnectionStatus(uint64_t clientId,
                                             ConnectionNotificationManager::ConnectionStatus status) {
    const Ref<NetworkSession> session = NetworkSession::Singleton();
    if (session && clientId != session->LocalClientId()) {
        if (!session->IsHost()) {
            serverClientId = clientId;
        } else if (status == ConnectionNotificationManager::ConnectionStatus::Disconnected) {
            otherClients.Remove(clientId);
        } else {
            otherClients.Add(clientId);
        }
    }
    Log::Message("Client {0} has {1}", clientId, status);
}

bool UNetworkManager::StartHostGame(std::string ip, uint16_t port) {
    // Init sets this flag after finding the session and the transport that the next lines use.
    if (!isManagerInitedCorrectly) return false;
    networkTransport->SetConnectionData(std::move(ip), port);
    isCoopGame = NetworkSession::Singleton()->StartHost();
    return isCoopGame;
}

bool UNetworkManager::ConnectToHost(std::string ip, uint16_t port) {
    const Ref<NetworkSession> session = NetworkSession::Singleton();
    if (networkTransport) networkTransport->SetConnectionData(std::move(ip), port);
    // A missing session counts as a failed start, so the flag ends up false and the error is
    // logged.
    isCoopGame = session && session->StartClient();
    if (!isCoopGame) Log::Error("NetworkManager StartClient failed");
    return isCoopGame;
}

void UNetworkManager::StartClient() {
    if (const Ref<NetworkSession> session = NetworkSession::Singleton()) session->StartClient();
}

void UNetworkManager::DisconnectFromHost() {
    if (const Ref<NetworkSession> session = NetworkSession::Singleton()) session->Shutdown(false);
}

}  // namespace hollowmere
