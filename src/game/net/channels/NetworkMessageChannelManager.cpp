/*
 * Keeps one channel per data type and gives a published value or a new listener to the channel
 * whose key equals its static type. Init has to fill the list before RegisterMessageChannels runs,
 * because that call reaches just the channels present at that moment.
 */
#include "game/net/channels/NetworkMessageChannelManager.h"

#include "game/net/channels/MessageChannels.h"
#include "game/net/channels/OrderMessage.h"
#include "game/net/commands/Command.h"
#include "game/net/packages/CommandPackage.h"
#include "game/saves/GameSave.h"

namespace hollowmere {

void BaseNetworkMessageChannelManager::RegisterMessageChannels() {
    for (const auto& [type, channel] : messageChannels.Snapshot()) channel->Register();
}

void BaseNetworkMessageChannelManager::UnregisterMessageChannels() {
    for (const auto& [type, channel] : messageChannels.Snapshot()) channel->Unregister();
}

// A second channel for one type takes the first one's place.
void BaseNetworkMessageChannelManager::AddChannel(std::type_index type, Ref<NetworkMessageChannelBase> channel) {
    // A replacement keeps the old entry's place in the order. Nothing is registered or
    // unregistered here.
    for (int index = 0; index < messageChannels.Count(); ++index) {
        if (messageChannels[index].first == type) {
            messageChannels[index].second = std::move(channel);
            return;
        }
    }
    messageChannels.Add({type, std::move(channel)});
}

Ref<NetworkMessageChannelBase> BaseNetworkMessageChannelManager::FindChannel(std::type_index type) const {
    for (const auto& [channelType, channel] : messageChannels.Items()) {
        // The match is exact and does not look at base classes: a lookup for Command finds
        // nothing, since the key is ICommand.
        if (channelType == type) return channel;
    }
    return nullptr;
}

void UNetworkMessageChannelManager::Init() {
    // Each key must be the type its channel carries, because GetNetworkMessageChannel casts what
    // it finds to the channel of that type.
    AddChannel(typeid(ICommand), New<UCommandMessageChannel>());
    AddChannel(typeid(CommandPackage), New<UCommandPackageMessageChannel>());
    AddChannel(typeid(OrderMessage), New<UOrderMessageChannel>());
    AddChannel(typeid(GameSave), New<UGameSaveMessageChannel>());
}

}  // namespace hollowmere
