#pragma once

#include <cstdint>
#include <map>

#include "game/net/packages/PackageList.h"

namespace hollowmere {

class Command;
class ConnectedToHostState;
class StartedHostState;

// Packs a frame's commands into numbered packages, sends one a frame, resends what a client missed, and runs what
// arrives in order. A client runs each package of its host once: a repeat is dropped.
class NetworkPackageSystem : public Object {
public:
    // More packages than this from one client in one frame are dropped: a client sends one a frame.
    static constexpr int MAX_PACKAGES_FROM_A_CLIENT_PER_FRAME = 4;

    explicit NetworkPackageSystem(int packageQueueSize = 15) : packages(packageQueueSize) {}

    Event<uint64_t> OnPackageRetrievalFailed;

    void CreateCommandPackage(const List<Ref<Command>>& commands);
    void TrySendRegularPackage();
    void SendMissingPackages(uint64_t clientId, uint64_t lastReceivedPackageId);
    void ExecutePackageForHost(Ref<CommandPackage> package, uint64_t senderClientId, Ref<StartedHostState> state);
    void ExecutePackageForClient(Ref<CommandPackage> package, uint64_t senderClientId, Ref<ConnectedToHostState> state);
    bool IsPackageQueueConsistent(uint64_t packageId) const;

    // A new connection starts counting the host's packages afresh.
    void ForgetReceivedPackages();
    // Called once a frame, so that the limit on a client's packages counts per frame.
    void StartFrame() { packagesFromClientsThisFrame.clear(); }

    void Debug_ChangeLastReceivedPackageId(uint64_t value) { lastReceivedPackageId = value; }

    int PackagesCountSentThisTick() const { return packagesCountSentThisTick; }
    void SetPackagesCountSentThisTick(int value) { packagesCountSentThisTick = value; }
    int PackagesCountReceivedThisTick() const { return packagesCountReceivedThisTick; }
    void SetPackagesCountReceivedThisTick(int value) { packagesCountReceivedThisTick = value; }
    uint64_t LastCreatedPackageId() const { return lastCreatedPackageId; }
    uint64_t LastReceivedPackageId() const { return lastReceivedPackageId; }
    const PackageList& Packages() const { return packages; }

private:
    void Publish(Ref<CommandPackage> package, uint64_t clientId);
    void RequestMissingPackages();
    bool IsTakenFromClient(const Ref<CommandPackage>& package, uint64_t senderClientId);

    PackageList packages;
    uint64_t lastCreatedPackageId = 0;
    uint64_t lastReceivedPackageId = 0;
    int packagesCountSentThisTick = 0;
    int packagesCountReceivedThisTick = 0;
    // On the host, what each client sent last and how much this frame.
    std::map<uint64_t, uint64_t> lastPackageIdByClient;
    std::map<uint64_t, int> packagesFromClientsThisFrame;
};

}  // namespace hollowmere
