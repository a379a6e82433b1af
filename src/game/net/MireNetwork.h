#pragma once

#include "game/foundation/MireSingleton.h"
#include "game/net/INetworkManager.h"

namespace hollowmere {

class BaseNetworkMessageChannelManager;
class ConnectionManager;
class CustomNetStats;

// The way into the network layer: it holds the network manager, the message channels and the connection states, and
// pumps the connection states every frame. The layer stays off until Init runs; nothing else switches it on.
class MireNetwork : public MireSingleton<MireNetwork> {
public:
    // Set for good by the first Init of a run, also once this object has gone.
    static bool IsInitialized();
    static Ref<INetworkManager> GetNetworkManager();
    static Ref<BaseNetworkMessageChannelManager> NetworkMessageChannelManager();
    static Ref<ConnectionManager> GetConnectionManager();

    static void Init(Ref<INetworkManager> networkManager,
                     Ref<BaseNetworkMessageChannelManager> networkMessageChannelManager);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    REFLECTED(MireNetwork);

    void OnFrame() override;
    void SetUp(Ref<INetworkManager> manager, Ref<BaseNetworkMessageChannelManager> channelManager);
    static void ForgetRun();
    void ReportPackageCounts();

    static inline bool isInitialized = false;

    Ref<BaseNetworkMessageChannelManager> networkMessageChannelManager;
    Ref<INetworkManager> networkManager;
    Ref<ConnectionManager> connectionManager;
    Ref<CustomNetStats> netStats;
    // The package counts already reported, so that each frame reports what it added.
    int reportedSent = 0;
    int reportedReceived = 0;
};

}  // namespace hollowmere
