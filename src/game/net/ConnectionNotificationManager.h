#pragma once

#include <cstdint>

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// Passes the session's client connected and disconnected callbacks on as one notification with a status.
class ConnectionNotificationManager : public Behaviour {
public:
    enum class ConnectionStatus : int32_t { Connected = 0, Disconnected = 1 };

    static Ref<ConnectionNotificationManager> Singleton();

    Event<uint64_t, ConnectionStatus> OnClientConnectionNotification;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    REFLECTED(ConnectionNotificationManager);

    void OnClientConnectedCallback(uint64_t clientId);
    void OnClientDisconnectCallback(uint64_t clientId);

    static inline Weak<ConnectionNotificationManager> singleton;
};

}  // namespace hollowmere
