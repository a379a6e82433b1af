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

void NetworkPackageSystem::CreateCommandPackage(const List<Ref<Command>>& commands) {
    std::deque<Ref<Command>> queue(commands.Items().begin(), commands.Items().end());
    while (!queue.empty()) {
        const Ref<CommandPackage> package = New<CommandPackage>(++lastCreatedPackageId);
        while (!queue.empty() && package->TryAddCommand(queue.front())) queue.pop_front();
        if (packages.TryAdd(package)) continue;
        if (MireNetwork::GetNetworkManager()->IsHost()) {
            throw InvalidOperationException(
                "Network package queue is maxed out. Consider increasing queue size in [UNetworkManager] or optimize "
                "payloads");
        }
        return;
    }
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
    if (frame - requests.windowStart >= PACKAGE_REQUEST_WINDOW_FRAMES) requests = {frame, 0, 0};
    if (++requests.count > MAX_PACKAGE_REQUESTS_PER_WINDOW) {
        throw NetworkFloodException(Format("{0} requests for missed packages within {1} frames", requests.count,
                                           PACKAGE_REQUEST_WINDOW_FRAMES));
    }
    return std::max(lastReceived, requests.resentUpTo) + 1;
}

void NetworkPackageSystem::SendMissingPackages(uint64_t clientId, uint64_t lastReceived) {
    const uint64_t first = FirstToResend(clientId, lastReceived);
    const uint64_t newest = packages.NewestId();
    if (newest == 0) return;
    for (uint64_t id = first; id <= newest; ++id) {
        Ref<CommandPackage> package;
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

// A client sends one package a frame, each numbered above the last; a repeat or a flood is dropped.
bool NetworkPackageSystem::IsTakenFromClient(const Ref<CommandPackage>& package, uint64_t senderClientId) {
    uint64_t& lastFromClient = lastPackageIdByClient[senderClientId];
    int& thisFrame = packagesFromClientsThisFrame[senderClientId];
    if (package->packageId <= lastFromClient || thisFrame >= MAX_PACKAGES_FROM_A_CLIENT_PER_FRAME) {
        Log::Warning("Package #{0} of client [{1}] was dropped", package->packageId, senderClientId);
        return false;
    }
    lastFromClient = package->packageId;
    ++thisFrame;
    return true;
}

void NetworkPackageSystem::ExecutePackageForHost(Ref<CommandPackage> package, uint64_t senderClientId,
                                                 Ref<StartedHostState> state) {
    if (!IsTakenFromClient(package, senderClientId)) return;
    for (const std::vector<uint8_t>& bytes : package->serializedCommands.Snapshot())
        state->ReceiveNetworkData(CommandFactory::DeserializeCommand(bytes).AsObject(), senderClientId);
    ++packagesCountReceivedThisTick;
}

bool NetworkPackageSystem::IsPackageQueueConsistent(uint64_t packageId) const {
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
    lastReceivedPackageId = 0;
    lastPackageIdByClient.clear();
    packageRequestsByClient.clear();
}

}  // namespace hollowmere
