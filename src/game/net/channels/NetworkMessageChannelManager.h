#pragma once

#include <map>
#include <typeindex>

#include "game/net/channels/NetworkMessageChannel.h"

namespace hollowmere {

// Keeps the channels by the type of data they carry, so that code publishes a value and the manager picks the channel.
class BaseNetworkMessageChannelManager : public Object {
public:
    virtual void Init() = 0;
    virtual void DeInit() = 0;

    void RegisterMessageChannels();
    void UnregisterMessageChannels();

    template <class T>
    Ref<NetworkMessageChannel<T>> GetNetworkMessageChannel() const {
        return As<NetworkMessageChannel<T>>(FindChannel(typeid(T)));
    }

    // Picks the channel by the static type T. Nothing happens for a type without one.
    template <class T>
    void Publish(Ref<T> data, uint64_t customClientId) {
        if (const Ref<NetworkMessageChannel<T>> channel = GetNetworkMessageChannel<T>())
            channel->Publish(std::move(data), customClientId);
    }

    template <class T>
    void AddListener(const Callback<void(Ref<T>, uint64_t)>& callback) {
        if (const Ref<NetworkMessageChannel<T>> channel = GetNetworkMessageChannel<T>())
            channel->OnMessageReceive.Add(callback);
    }

    template <class T>
    void RemoveListener(const Callback<void(Ref<T>, uint64_t)>& callback) {
        if (const Ref<NetworkMessageChannel<T>> channel = GetNetworkMessageChannel<T>())
            channel->OnMessageReceive.Remove(callback);
    }

protected:
    void AddChannel(std::type_index type, Ref<NetworkMessageChannelBase> channel);

    // In the order they were added.
    List<std::pair<std::type_index, Ref<NetworkMessageChannelBase>>> messageChannels;

private:
    Ref<NetworkMessageChannelBase> FindChannel(std::type_index type) const;
};

// The four channels of the game.
class UNetworkMessageChannelManager : public BaseNetworkMessageChannelManager {
public:
    void Init() override;
    void DeInit() override {}

private:
    List<Ref<NetworkMessageChannelBase>> messageChannelsInternal;  // not used
};

}  // namespace hollowmere
