#pragma once

#include <cstdint>
#include <deque>
#include <map>

#include "game/net/packages/PackageList.h"

namespace hollowmere {

class Command;
class ConnectedToHostState;
class StartedHostState;

// Packs a frame's commands into numbered packages, sends one a frame, resends what a client missed, and runs what
// arrives in order. A client runs each package of its host once: a repeat is dropped. Nothing is lost to a limit:
// commands that find the queue full wait for the next frame, and so do a client's packages above a frame's share.
class NetworkPackageSystem : public Object {
public:
    // A client sends one package a frame; more than this from it in one frame wait for the next, as after a slow frame.
    static constexpr int MAX_PACKAGES_FROM_A_CLIENT_PER_FRAME = 4;
    // A client with more than this waiting sends faster than any game of it could, and is let go.
    static constexpr int MAX_HELD_PACKAGES_OF_A_CLIENT = 60 * 30;
    // A client that misses packages asks again for each one that comes out of order until the resent ones arrive: a
    // few requests a second. One that asks more often than this within the frames below is let go.
    static constexpr int MAX_PACKAGE_REQUESTS_PER_WINDOW = 8;
    static constexpr int PACKAGE_REQUEST_WINDOW_FRAMES = 60;

    explicit NetworkPackageSystem(int packageQueueSize = 15) : packages(packageQueueSize) {}

    Event<uint64_t> OnPackageRetrievalFailed;

    void CreateCommandPackage(const List<Ref<Command>>& commands);
    void TrySendRegularPackage();
    // Sends a client what it missed, each package once while its window of requests lasts: the stream is ordered, so
    // a package resent once arrives. Throws `NetworkFloodException` for a client that asks too often.
    void SendMissingPackages(uint64_t clientId, uint64_t lastReceivedPackageId);
    void ExecutePackageForHost(Ref<CommandPackage> package, uint64_t senderClientId, Ref<StartedHostState> state);
    void ExecutePackageForClient(Ref<CommandPackage> package, uint64_t senderClientId, Ref<ConnectedToHostState> state);
    bool IsPackageQueueConsistent(uint64_t packageId) const;

    // A new connection starts counting the host's packages afresh.
    void ForgetReceivedPackages();
    // On the host, a client who left: what it sent and asked for goes with it, and one who takes its id starts afresh.
    void ForgetClient(uint64_t clientId);
    // Called once a frame, so that the limit on a client's packages counts per frame; runs what waited.
    void StartFrame();

    void Debug_ChangeLastReceivedPackageId(uint64_t value) { lastReceivedPackageId = value; }

    int PackagesCountSentThisTick() const { return packagesCountSentThisTick; }
    int PackagesCountReceivedThisTick() const { return packagesCountReceivedThisTick; }
    uint64_t LastCreatedPackageId() const { return lastCreatedPackageId; }
    uint64_t LastReceivedPackageId() const { return lastReceivedPackageId; }
    int HeldCommandsCount() const { return static_cast<int>(heldCommands.size()); }
    const PackageList& Packages() const { return packages; }

private:
    void Publish(Ref<CommandPackage> package, uint64_t clientId);
    size_t FillPackage(const Ref<CommandPackage>& package);
    void RequestMissingPackages();
    // Whether the package runs now; one above the frame's share waits, a repeat is dropped.
    bool IsTakenFromClient(const Ref<CommandPackage>& package, uint64_t senderClientId,
                           const Ref<StartedHostState>& state);
    void RunFromClient(const Ref<CommandPackage>& package, uint64_t senderClientId, const Ref<StartedHostState>& state);
    void RunHeldPackages();
    // The first package id that a request of the client still needs; counts the request.
    uint64_t FirstToResend(uint64_t clientId, uint64_t lastReceived);

    // On the host, what one client asked for in its current window of frames.
    struct PackageRequests {
        int64_t windowStart = 0;
        int count = 0;
        uint64_t resentUpTo = 0;  // the newest package already resent to it in this window
    };

    // A client's package that waits for a frame with room.
    struct HeldPackage {
        Ref<CommandPackage> package;
        Weak<StartedHostState> state;
    };

    PackageList packages;
    std::deque<Ref<Command>> heldCommands;  // made here, waiting for room in the queue
    std::map<uint64_t, std::deque<HeldPackage>> heldPackagesByClient;
    uint64_t lastCreatedPackageId = 0;
    uint64_t lastReceivedPackageId = 0;
    int packagesCountSentThisTick = 0;
    int packagesCountReceivedThisTick = 0;
    // On the host, what each client sent last and how much this frame.
    std::map<uint64_t, uint64_t> lastPackageIdByClient;
    std::map<uint64_t, int> packagesFromClientsThisFrame;
    std::map<uint64_t, PackageRequests> packageRequestsByClient;
    int64_t frame = 0;
};

}  // namespace hollowmere
