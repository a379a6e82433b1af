#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/Prelude.h"

namespace engine {
class NetworkMessageReader;
}  // namespace engine

namespace hollowmere {

// How a channel's messages travel. Every message is reliable and ordered; the fragmented form also carries messages
// larger than one packet. The session treats both alike.
enum class NetworkDelivery { ReliableSequenced, ReliableFragmentedSequenced };

// Sends and receives one kind of data as named messages.
class NetworkMessageChannelBase : public Object {
public:
    virtual void OnReceive(uint64_t senderClientId, NetworkMessageReader& payload) = 0;
    virtual void Register() {}
    virtual void Unregister() {}
};

template <class T>
class NetworkMessageChannel : public NetworkMessageChannelBase {
public:
    Event<Ref<T>, uint64_t> OnMessageReceive;

    virtual void Publish(Ref<T> data, uint64_t customClientId) = 0;

    void NotifyOnMessageReceive(Ref<T> data, uint64_t senderClientId) {
        if (OnMessageReceive.HasListeners()) OnMessageReceive(data, senderClientId);
    }
};

// The sending and receiving that all channels share; the message's name is the channel's class name.
namespace message_channels {

void Register(const std::string& name, Ref<NetworkMessageChannelBase> channel);
void Unregister(const std::string& name);
// To one client from the host, or to every destination when the id is 0; a client always sends to the host.
void SendMessage(const std::string& name, NetworkDelivery delivery, std::span<const uint8_t> buffer,
                 uint64_t customClientId);
// Sends the body, and logs and rethrows whatever goes wrong.
void PublishBody(const std::string& name, NetworkDelivery delivery, const std::vector<uint8_t>& body,
                 uint64_t customClientId);
// Everything from the reader's position to its end; throws "Can't read data" when it cannot be read.
std::vector<uint8_t> ReadAll(NetworkMessageReader& payload);
// Whether data of this channel may come from this sender: a client takes anything only from its host.
bool IsFromHost(uint64_t senderClientId);

}  // namespace message_channels

template <class T>
class UNetworkMessageChannel : public NetworkMessageChannel<T> {
public:
    NetworkDelivery networkDelivery = NetworkDelivery::ReliableSequenced;
    std::string name;

    void Register() override { message_channels::Register(name, this); }
    void Unregister() override { message_channels::Unregister(name); }
    void SetNetworkDelivery(NetworkDelivery mode) { networkDelivery = mode; }
    void SendMessage(std::span<const uint8_t> buffer, uint64_t customClientId) {
        message_channels::SendMessage(name, networkDelivery, buffer, customClientId);
    }

protected:
    void PublishBytes(const std::vector<uint8_t>& body, uint64_t customClientId) {
        message_channels::PublishBody(name, networkDelivery, body, customClientId);
    }
};

}  // namespace hollowmere
