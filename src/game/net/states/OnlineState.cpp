/*
 * Queues outgoing commands during the frame and sends them in Update, while a host and a client
 * differ in how they execute what arrives. Enter opens the message channels and listens on them,
 * and Exit undoes both in reverse order. Ordinary commands are packed together; unique commands
 * wait in holders and are published one by one ahead of the package.
 */
#include "game/net/states/OnlineState.h"

#include "game/net/MireNetwork.h"
#include "game/net/channels/NetworkMessageChannelManager.h"
#include "game/net/commands/Command.h"
#include "game/net/commands/PlayerUniqueCommandHolder.h"
#include "game/net/packages/CommandPackage.h"
#include "game/net/packages/NetworkPackageSystem.h"

namespace hollowmere {

void OnlineState::Construct(Ref<ConnectionManager> manager, Ref<NetworkPackageSystem> packageSystem) {
    ConnectionState::Construct(manager);
    networkPackageSystem = std::move(packageSystem);
}

void OnlineState::Enter() {
    const Ref<BaseNetworkMessageChannelManager> channels = MireNetwork::NetworkMessageChannelManager();
    channels->RegisterMessageChannels();
    channels->AddListener<ICommand>({this, &OnlineState::ExecuteCommand});
    channels->AddListener<CommandPackage>({this, &OnlineState::ExecutePackage});
}

// The listeners must name the same object and methods as in Enter, and they go before the channels
// they listen on.
void OnlineState::Exit() {
    const Ref<BaseNetworkMessageChannelManager> channels = MireNetwork::NetworkMessageChannelManager();
    channels->RemoveListener<ICommand>({this, &OnlineState::ExecuteCommand});
    channels->RemoveListener<CommandPackage>({this, &OnlineState::ExecutePackage});
    channels->UnregisterMessageChannels();
}

void OnlineState::Update() {
    SendUniqueCommands();
    // Also without new commands, so that those that waited for room in the queue are packed now.
    const List<Ref<Command>> frameCommands = std::exchange(commands, {});
    networkPackageSystem->CreateCommandPackage(frameCommands);
    // Also in a frame without commands, so that a package that waited goes out now.
    networkPackageSystem->TrySendRegularPackage();
}

void OnlineState::SendUniqueCommands() {
    const Ref<BaseNetworkMessageChannelManager> channels = MireNetwork::NetworkMessageChannelManager();
    // The list is emptied before publishing. Each holder is asked for its command only now, and
    // clearing isQueued lets it be queued again.
    for (const Ref<UniqueCommandHolder>& holder : std::exchange(notRepeatableCommands, {})) {
        channels->Publish<ICommand>(holder->GetCommand(), 0);
        holder->isQueued = false;
    }
}

void OnlineState::SendNetworkData(Ref<Object> data) {
    if (const Ref<Command> command = As<Command>(data)) {
        AddCommand(command);
    } else if (const Ref<UniqueCommandHolder> holder = As<UniqueCommandHolder>(data)) {
        AddNotRepeatableCommand(holder);
    }
}

// True only for a host without other clients. A client always has its host to send to.
bool OnlineState::HasNoOneToSendTo() const {
    const Ref<INetworkManager> network = MireNetwork::GetNetworkManager();
    return network->IsHost() && network->OtherClients().IsEmpty();
}

// What a host adds while alone is dropped, not kept for a client who joins later.
void OnlineState::AddCommand(Ref<Command> command) {
    if (!command || HasNoOneToSendTo()) return;
    commands.Add(command);
}

void OnlineState::AddNotRepeatableCommand(Ref<UniqueCommandHolder> holder) {
    // A holder already waiting is not added twice: three calls in one frame still publish one
    // command.
    if (!holder || HasNoOneToSendTo() || holder->isQueued) return;
    notRepeatableCommands.Add(holder);
    holder->isQueued = true;
}

// Takes the same paths as the channel listeners; data of another type is ignored.
void OnlineState::ReceiveNetworkData(Ref<Object> data, uint64_t senderClientId) {
    if (const Ref<ICommand> command = As<ICommand>(data)) {
        ExecuteCommand(command, senderClientId);
    } else if (const Ref<CommandPackage> package = As<CommandPackage>(data)) {
        ExecutePackage(package, senderClientId);
    }
}

}  // namespace hollowmere
