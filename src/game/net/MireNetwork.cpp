/*
 * Owns the network layer's parts and drives them through one run. Init hands the managers to
 * SetUp, which starts them; OnFrame then updates the connection manager and reports package
 * counts, and OnDestroy shuts the parts down. The static getters reach the parts through the
 * registered instance and give null without one.
 */
#include "game/net/MireNetwork.h"

#include "engine/net/NetworkSession.h"
#include "engine/platform/Application.h"
#include "engine/reflect/Reflect.h"
#include "game/net/CustomNetStats.h"
#include "game/net/channels/NetworkMessageChannelManager.h"
#include "game/net/lobby/LobbyHelper.h"
#include "game/net/packages/NetworkPackageSystem.h"
#include "game/net/states/ConnectionManager.h"

namespace hollowmere {

REFLECT(MireNetwork, Behaviour) {}

bool MireNetwork::IsInitialized() { return isInitialized; }

Ref<INetworkManager> MireNetwork::GetNetworkManager() {
    const Ref<MireNetwork> network = Registered();
    return network ? network->networkManager : nullptr;
}

Ref<BaseNetworkMessageChannelManager> MireNetwork::NetworkMessageChannelManager() {
    const Ref<MireNetwork> network = Registered();
    return network ? network->networkMessageChannelManager : nullptr;
}

Ref<ConnectionManager> MireNetwork::GetConnectionManager() {
    const Ref<MireNetwork> network = Registered();
    return network ? network->connectionManager : nullptr;
}

void MireNetwork::Init(Ref<INetworkManager> networkManager,
                       Ref<BaseNetworkMessageChannelManager> networkMessageChannelManager) {
    // A repeated Init in the same run does nothing, and the managers passed to it are not used.
    if (isInitialized) return;
    Instance()->SetUp(std::move(networkManager), std::move(networkMessageChannelManager));
    // Set only after SetUp returns, so an exception there leaves the layer marked as not started.
    isInitialized = true;
    // The layer belongs to one run; a run that starts afresh in the same process starts it afresh.
    Application::OnStopped.Remove(Unowned, &MireNetwork::ForgetRun);
    // Removing the handler first keeps a single subscription however many runs call Init.
    Application::OnStopped.Add(Unowned, &MireNetwork::ForgetRun);
}

void MireNetwork::ForgetRun() {
    // Lets the next Init through; the old parts stay referenced until SetUp replaces them.
    isInitialized = false;
    LobbyHelper::ForgetRun();
}

// The connection manager reads the queue size and follows the network manager's events, so it starts last.
void MireNetwork::SetUp(Ref<INetworkManager> manager, Ref<BaseNetworkMessageChannelManager> channelManager) {
    connectionManager = New<ConnectionManager>();
    networkManager = std::move(manager);
    networkMessageChannelManager = std::move(channelManager);
    networkManager->Init();
    networkMessageChannelManager->Init();
    connectionManager->Init();
    const Ref<NetworkSession> session = NetworkSession::Singleton();
    // Without a session the monitor is null, and CustomNetStats then discards the counts.
    netStats = New<CustomNetStats>(session ? session->StatsMonitor() : nullptr);
}

void MireNetwork::ReportPackageCounts() {
    const Ref<NetworkPackageSystem> packages = connectionManager->GetNetworkPackageSystem();
    const int sent = packages->PackagesCountSentThisTick();
    const int received = packages->PackagesCountReceivedThisTick();
    // Reports the difference since the last call: if 5 sent packages were already reported and the
    // count is now 8, this passes 3.
    netStats->UpdatePackageStats(sent - reportedSent, received - reportedReceived);
    reportedSent = sent;
    reportedReceived = received;
}

void MireNetwork::OnCreate() {
    MireSingleton::OnCreate();
    KeepAcrossScenes(this);
}

void MireNetwork::OnFrame() {
    if (!isInitialized || !connectionManager) return;
    connectionManager->Update();
    // Runs after Update, so the counts are read once this frame's connection work is done.
    ReportPackageCounts();
}

void MireNetwork::OnDestroy() {
    if (!isInitialized || !connectionManager) return;
    // Shutdown reverses the start order of SetUp, so the connection manager stops while the
    // channels and network manager it works with are still up.
    connectionManager->DeInit();
    networkMessageChannelManager->DeInit();
    networkManager->DeInit();
}

}  // namespace hollowmere
