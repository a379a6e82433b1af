/*
 * Gives each of four message kinds its own encoding and its own rule about who may send it.
 * Publish encodes the data and hands the bytes to PublishBytes; OnReceive reads the payload,
 * checks the sender and decodes. Commands and packages then go to the listeners of
 * OnMessageReceive, while orders and saves are acted on directly. A message from a sender that is
 * not accepted is logged and dropped, whereas a malformed one throws.
 */
#include "game/net/channels/MessageChannels.h"

#include "engine/net/NetworkSession.h"
#include "game/net/MireNetwork.h"
#include "game/net/channels/CommandPackageFormat.h"
#include "game/net/channels/OrderMessage.h"
#include "game/net/commands/Command.h"
#include "game/net/commands/CommandFactory.h"
#include "game/net/lobby/LobbyHelper.h"
#include "game/net/packages/CommandPackage.h"
#include "game/saves/GameSave.h"
#include "game/saves/files/MireSerializer.h"

namespace hollowmere {

using message_channels::IsFromHost;
using message_channels::ReadAll;

namespace {

bool IsHost() { return MireNetwork::GetNetworkManager()->IsHost(); }

// Returns void, so a handler can log and leave in one return statement.
void DropFrom(uint64_t sender, std::string_view what) {
    Log::Warning("A message of {0} from client [{1}] was dropped: this machine takes none from it", what, sender);
}

}  // namespace

UCommandMessageChannel::UCommandMessageChannel() { name = "UCommandMessageChannel"; }

void UCommandMessageChannel::Publish(Ref<ICommand> data, uint64_t customClientId) {
    PublishBytes(CommandFactory::SerializeCommand(data), customClientId);
}

void UCommandMessageChannel::OnReceive(uint64_t senderClientId, NetworkMessageReader& payload) {
    const std::vector<uint8_t> bytes = ReadAll(payload);
    // A host accepts commands from its clients, a client just from its host. The check comes
    // before decoding, so the bytes of a dropped message are not interpreted.
    if (!IsHost() && !IsFromHost(senderClientId)) return DropFrom(senderClientId, name);
    NotifyOnMessageReceive(CommandFactory::DeserializeCommand(bytes), senderClientId);
}

UCommandPackageMessageChannel::UCommandPackageMessageChannel() {
    name = "UCommandPackageMessageChannel";
    networkDelivery = NetworkDelivery::ReliableFragmentedSequenced;
}

void UCommandPackageMessageChannel::Publish(Ref<CommandPackage> data, uint64_t customClientId) {
    PublishBytes(CommandPackageFormat::Write(*data), customClientId);
}

// Follows the sender rule of single commands; a package with a bad layout throws out of Read and
// reaches no listener.
void UCommandPackageMessageChannel::OnReceive(uint64_t senderClientId, NetworkMessageReader& payload) {
    const std::vector<uint8_t> bytes = ReadAll(payload);
    if (!IsHost() && !IsFromHost(senderClientId)) return DropFrom(senderClientId, name);
    NotifyOnMessageReceive(CommandPackageFormat::Read(bytes), senderClientId);
}

UOrderMessageChannel::UOrderMessageChannel() { name = "UOrderMessageChannel"; }

void UOrderMessageChannel::Publish(Ref<OrderMessage> data, uint64_t customClientId) {
    PublishBytes(MireSerializer::Serialize(*data), customClientId);
}

void UOrderMessageChannel::OnReceive(uint64_t senderClientId, NetworkMessageReader& payload) {
    const std::vector<uint8_t> bytes = ReadAll(payload);
    const Ref<OrderMessage> order = MireSerializer::Deserialize<OrderMessage>(bytes);
    if (!order) throw SerializationException("An order message without an order");
    // Acceptance depends on the order's type, so here the message has to be decoded before the
    // sender can be judged.
    if (!OrderMessage::IsAcceptedFrom(order->messageType, senderClientId)) return DropFrom(senderClientId, name);
    // The order runs within this call; OnMessageReceive is not raised for it.
    order->Execute(senderClientId);
}

UGameSaveMessageChannel::UGameSaveMessageChannel() {
    name = "UGameSaveMessageChannel";
    networkDelivery = NetworkDelivery::ReliableFragmentedSequenced;
}

void UGameSaveMessageChannel::Publish(Ref<GameSave> data, uint64_t customClientId) {
    PublishBytes(BinaryDataSerializer::SerializeData(data), customClientId);
}

// Only a client takes a save, and only from its host: nobody replaces the host's game.
void UGameSaveMessageChannel::OnReceive(uint64_t senderClientId, NetworkMessageReader& payload) {
    const std::vector<uint8_t> bytes = ReadAll(payload);
    // IsFromHost is false on a host whatever the sender, so this one test covers both halves of
    // the rule.
    if (!IsFromHost(senderClientId)) return DropFrom(senderClientId, name);
    const Ref<GameSave> save = BinaryDataSerializer::DeserializeData<GameSave>(bytes);
    if (!save) throw SerializationException("A game save message without a save");
    LobbyHelper::Client_InitGameSave(save);
}

}  // namespace hollowmere
