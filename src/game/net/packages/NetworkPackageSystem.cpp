/*
 * Moves commands between machines in numbered packages, both sending and receiving. New commands
 * are packed into a bounded list, from which packages go out one at a time and are repeated for
 * clients that report a gap. The host keeps a last number, a frame share and a waiting line per
 * client, while a client follows just the number it ran last. StartFrame drives the shares, the
 * request windows and the waiting packages, so both limits depend on it being called every frame.
 */
#include "game/net/packages/NetworkPackageSystem.h"

#include <algorithm>
#include <deque>

#include "engine/net/NetworkSession.h"
#include "game/net/MireNetwork.h"
#include "game/net/channels/NetworkMessageChannelManager.h"
#include "game/net/channels/OrderMessage.h"
#include "game/net/commands/Command.h"
#include "game/net/commands/CommandFactory.h"
#include "game/net/states/OnlineState.h"

namespace hollowmere {

// A package takes its number only once the queue takes it, so that the numbers sent have no gaps.
void NetworkPackageSystem::CreateCommandPackage(const List<Ref<Command>>& commands) {
    // Taken before the new commands join, so that the warning below comes when commands start to
    // be held and not again on every frame the queue stays full.
    const bool wasHolding = !heldCommands.empty();
    heldCommands.insert(heldCommands.end(), commands.Items().begin(), commands.Items().end());
    while (!heldCommands.empty()) {
        const Ref<CommandPackage> package = New<CommandPackage>(lastCreatedPackageId + 1);
        // With a limit of 1000 bytes, commands of 600, 500 and 300 make two packages: 600 alone,
        // as 1100 would be too much, then 500 and 300. A command within the limit fits an empty
        // package, so each round packs at least one and the loop ends.
        const size_t packed = FillPackage(package);
        // The commands are still in heldCommands here, and the next call packs them again under
        // the same number.
        if (!packages.TryAdd(package)) break;
        ++lastCreatedPackageId;
        heldCommands.erase(heldCommands.begin(), heldCommands.begin() + static_cast<std::ptrdiff_t>(packed));
    }
    if (!wasHolding && !heldCommands.empty() && MireNetwork::GetNetworkManager()->IsHost()) {
        Log::Warning(
            "Network package queue is maxed out. Consider increasing queue size in [UNetworkManager] or optimize "
            "payloads");
    }
}

// The held commands that fit, oldest first. One too large for any package goes, or it would stop every frame after.
size_t NetworkPackageSystem::FillPackage(const Ref<CommandPackage>& package) {
    size_t packed = 0;
    while (packed < heldCommands.size()) {
        bool fits = false;
        try {
            fits = package->TryAddCommand(heldCommands[packed]);
        } catch (const InvalidOperationException&) {
            // Commands packed ahead of this one stay held, as they are erased only after the list
            // takes their package. The exception ends this round, and the next call starts again
            // with them.
            heldCommands.erase(heldCommands.begin() + static_cast<std::ptrdiff_t>(packed));
            throw;
        }
        if (!fits) break;
        ++packed;
    }
    return packed;
}

void NetworkPackageSystem::Publish(Ref<CommandPackage> package, uint64_t clientId) {
    MireNetwork::NetworkMessageChannelManager()->Publish<CommandPackage>(std::move(package), clientId);
    ++packagesCountSentThisTick;
}

void NetworkPackageSystem::TrySendRegularPackage() {
    Ref<CommandPackage> package;
    if (packages.TryGetForSending(package)) Publish(package, 0);
}

uint64_t NetworkPackageSystem::FirstToResend(uint64_t clientId, uint64_t lastReceived) {
    PackageRequests& requests = packageRequestsByClient[clientId];
    // A client's first request finds a zeroed record. The window starts at a request, not at fixed
    // frames: one opened at frame 100 covers requests up to frame 159.
    if (frame - requests.windowStart >= PACKAGE_REQUEST_WINDOW_FRAMES) requests = {frame, 0, 0};
    // The request is counted before it is answered, so the ninth in one window throws and sends
    // nothing.
    if (++requests.count > MAX_PACKAGE_REQUESTS_PER_WINDOW) {
        throw NetworkFloodException(Format("{0} requests for missed packages within {1} frames", requests.count,
                                           PACKAGE_REQUEST_WINDOW_FRAMES));
    }
    // If a client reports 10 and gets 11 to 14, a second request in the same window that still
    // reports 10 starts at 15. That keeps requests made while the resend is under way from sending
    // the same packages again.
    return std::max(lastReceived, requests.resentUpTo) + 1;
}

void NetworkPackageSystem::SendMissingPackages(uint64_t clientId, uint64_t lastReceived) {
    const uint64_t first = FirstToResend(clientId, lastReceived);
    const uint64_t newest = packages.NewestId();
    if (newest == 0) return;
    // This runs to the newest package made, even if its regular turn has not come; the client
    // drops the later copy as a repeat.
    for (uint64_t id = first; id <= newest; ++id) {
        Ref<CommandPackage> package;
        // A full list drops its oldest sent packages, so a client too far behind may ask for one
        // that is gone. Sending the later ones would not close its gap, so the resend ends and
        // listeners are told.
        if (!packages.TryGetById(id, package)) {
            OnPackageRetrievalFailed(clientId);
            return;
        }
        Publish(package, clientId);
        Log::Message("Missing Package #{0} was sent to client [{1}]", id, clientId);
    }
    uint64_t& resentUpTo = packageRequestsByClient[clientId].resentUpTo;
    resentUpTo = std::max(resentUpTo, newest);
}

void NetworkPackageSystem::StartFrame() {
    // The counts must be cleared before the held packages run, since those use up the new frame's
    // share first.
    packagesFromClientsThisFrame.clear();
    ++frame;
    RunHeldPackages();
}

// A client sends one package a frame, each numbered above the last; a repeat is dropped, and what comes above the
// frame's share, as after a slow frame here, waits its turn behind what waits already.
bool NetworkPackageSystem::IsTakenFromClient(const Ref<CommandPackage>& package, uint64_t senderClientId,
                                             const Ref<StartedHostState>& state) {
    uint64_t& lastFromClient = lastPackageIdByClient[senderClientId];
    // The record starts at 0, so numbers from a client have to start at 1 or above. A jump ahead
    // is accepted.
    if (package->packageId <= lastFromClient) {
        Log::Warning("Package #{0} of client [{1}] was dropped", package->packageId, senderClientId);
        return false;
    }
    // Noted even if the package has to wait, so that a second copy of a waiting package is dropped
    // too.
    lastFromClient = package->packageId;
    std::deque<HeldPackage>& held = heldPackagesByClient[senderClientId];
    // While anything waits, a new package must wait as well, even with share left, or it would
    // overtake older ones. Of six arriving in one frame, four run and two wait; those two count
    // against the next frame's four.
    if (held.empty() && packagesFromClientsThisFrame[senderClientId] < MAX_PACKAGES_FROM_A_CLIENT_PER_FRAME)
        return true;
    if (std::cmp_greater_equal(held.size(), MAX_HELD_PACKAGES_OF_A_CLIENT)) {
        throw NetworkFloodException(Format("{0} packages waiting to run", held.size()));
    }
    held.push_back({package, state});
    return false;
}

void NetworkPackageSystem::RunFromClient(const Ref<CommandPackage>& package, uint64_t senderClientId,
                                         const Ref<StartedHostState>& state) {
    ++packagesFromClientsThisFrame[senderClientId];
    for (const std::vector<uint8_t>& bytes : package->serializedCommands.Snapshot())
        state->ReceiveNetworkData(CommandFactory::DeserializeCommand(bytes).AsObject(), senderClientId);
    ++packagesCountReceivedThisTick;
}

void NetworkPackageSystem::RunHeldPackages() {
    for (auto& [clientId, held] : heldPackagesByClient) {
        while (!held.empty() && packagesFromClientsThisFrame[clientId] < MAX_PACKAGES_FROM_A_CLIENT_PER_FRAME) {
            const HeldPackage next = held.front();
            // Removed before it runs, so that a command that throws does not leave its package at
            // the front to run again.
            held.pop_front();
            // The state is held weakly: if it has ended, the package is discarded and uses no
            // share.
            if (const Ref<StartedHostState> state = next.state) RunFromClient(next.package, clientId, state);
        }
    }
}

void NetworkPackageSystem::ExecutePackageForHost(Ref<CommandPackage> package, uint64_t senderClientId,
                                                 Ref<StartedHostState> state) {
    if (IsTakenFromClient(package, senderClientId, state)) RunFromClient(package, senderClientId, state);
}

bool NetworkPackageSystem::IsPackageQueueConsistent(uint64_t packageId) const {
    // After 7, package 8 is next and 5 is a repeat, both consistent, while 9 shows a gap. With
    // nothing received yet, any number will do, so a client can join a host that is already far
    // along.
    return lastReceivedPackageId == 0 || packageId == lastReceivedPackageId + 1 || packageId <= lastReceivedPackageId;
}

void NetworkPackageSystem::RequestMissingPackages() {
    const Ref<OrderMessage> order = New<OrderMessage>(OrderMessageType::RequestPackages);
    order->lastPackageIdReceived = static_cast<int32_t>(lastReceivedPackageId);
    MireNetwork::NetworkMessageChannelManager()->Publish<OrderMessage>(order, 0);
    Log::Warning(
        "Client missed one or more packages from server. Last received = Package #{0}."
        "Requesting missing packages from server...",
        lastReceivedPackageId);
}

void NetworkPackageSystem::ExecutePackageForClient(Ref<CommandPackage> package, uint64_t senderClientId,
                                                   Ref<ConnectedToHostState> state) {
    if (!IsPackageQueueConsistent(package->packageId)) {
        // The package that showed the gap is not kept; the resend starts after the last one run
        // and covers it again.
        RequestMissingPackages();
        return;
    }
    // A resend overlaps what already ran: running it again would make its objects twice.
    if (lastReceivedPackageId != 0 && package->packageId <= lastReceivedPackageId) return;
    lastReceivedPackageId = package->packageId;
    for (const std::vector<uint8_t>& bytes : package->serializedCommands.Snapshot())
        state->ReceiveNetworkData(CommandFactory::DeserializeCommand(bytes).AsObject(), senderClientId);
    ++packagesCountReceivedThisTick;
}

void NetworkPackageSystem::ForgetReceivedPackages() {
    // Zero lets the next package in whatever its number. Packages and commands made here stay, and
    // their numbering goes on.
    lastReceivedPackageId = 0;
    lastPackageIdByClient.clear();
    packageRequestsByClient.clear();
    heldPackagesByClient.clear();
}

void NetworkPackageSystem::ForgetClient(uint64_t clientId) {
    // With the old number kept, a newcomer under this id that counts from 1 would have its
    // packages dropped as repeats.
    lastPackageIdByClient.erase(clientId);
    packageRequestsByClient.erase(clientId);
    heldPackagesByClient.erase(clientId);
}

}  // namespace hollowmere
