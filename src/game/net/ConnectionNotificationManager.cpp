/*
 * Relays a network session's connect and disconnect events as one event that carries the client id
 * and a status. OnCreate registers the instance, OnFirstFrame subscribes it to the session, and
 * OnDestroy undoes both.
 */
#include "game/net/ConnectionNotificationManager.h"

#include "engine/net/NetworkSession.h"
#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT_ENUM(ConnectionNotificationManager::ConnectionStatus);

REFLECT(ConnectionNotificationManager, Behaviour) {}

Ref<ConnectionNotificationManager> ConnectionNotificationManager::Singleton() {
    // The static reference is weak, so callers get null when no instance is registered.
    return singleton ? Ref<ConnectionNotificationManager>(singleton) : nullptr;
}

void ConnectionNotificationManager::OnCreate() {
    // Checking before assigning leaves the first instance registered when a second one throws
    // here.
    if (singleton) {
        throw InvalidOperationException(
            "Multiple instances of the ConnectionNotificationManager detected: only one may be in the scene.");
    }
    singleton = this;
}

void ConnectionNotificationManager::OnFirstFrame() {
    // An instance that did not register in OnCreate never subscribes.
    if (singleton != this) return;
    const Ref<NetworkSession> session = NetworkSession::Singleton();
    if (!session) {
        throw InvalidOperationException(
            "There is no NetworkManager for the ConnectionNotificationManager to do stuff with! Please add a "
            "NetworkManager to the scene.");
    }
    session->OnClientConnected.Add(this, &ConnectionNotificationManager::OnClientConnectedCallback);
    session->OnClientDisconnected.Add(this, &ConnectionNotificationManager::OnClientDisconnectCallback);
}

void ConnectionNotificationManager::OnDestroy() {
    // The session may be null at teardown; there is then nothing to unsubscribe from.
    if (const Ref<NetworkSession> session = NetworkSession::Singleton()) {
        session->OnClientConnected.Remove(this, &ConnectionNotificationManager::OnClientConnectedCallback);
        session->OnClientDisconnected.Remove(this, &ConnectionNotificationManager::OnClientDisconnectCallback);
    }
    // Destroying an unregistered duplicate must not clear the registered instance.
    if (singleton == this) singleton = nullptr;
}

void ConnectionNotificationManager::OnClientConnectedCallback(uint64_t clientId) {
    OnClientConnectionNotification(clientId, ConnectionStatus::Connected);
}

void ConnectionNotificationManager::OnClientDisconnectCallback(uint64_t clientId) {
    OnClientConnectionNotification(clientId, ConnectionStatus::Disconnected);
}

}  // namespace hollowmere
