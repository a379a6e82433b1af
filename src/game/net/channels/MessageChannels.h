#pragma once

#include "game/net/channels/NetworkMessageChannel.h"

namespace hollowmere {

class CommandPackage;
class GameSave;
class ICommand;
class OrderMessage;

// Single commands: the player's movement.
class UCommandMessageChannel : public UNetworkMessageChannel<ICommand> {
public:
    UCommandMessageChannel();
    void Publish(Ref<ICommand> data, uint64_t customClientId) override;
    void OnReceive(uint64_t senderClientId, NetworkMessageReader& payload) override;
};

// The numbered packages of a frame's commands.
class UCommandPackageMessageChannel : public UNetworkMessageChannel<CommandPackage> {
public:
    UCommandPackageMessageChannel();
    void Publish(Ref<CommandPackage> data, uint64_t customClientId) override;
    void OnReceive(uint64_t senderClientId, NetworkMessageReader& payload) override;
};

// The lobby's orders, which run on arrival.
class UOrderMessageChannel : public UNetworkMessageChannel<OrderMessage> {
public:
    UOrderMessageChannel();
    void Publish(Ref<OrderMessage> data, uint64_t customClientId) override;
    void OnReceive(uint64_t senderClientId, NetworkMessageReader& payload) override;
};

// The host's save, sent to each client before the game starts.
class UGameSaveMessageChannel : public UNetworkMessageChannel<GameSave> {
public:
    UGameSaveMessageChannel();
    void Publish(Ref<GameSave> data, uint64_t customClientId) override;
    void OnReceive(uint64_t senderClientId, NetworkMessageReader& payload) override;
};

}  // namespace hollowmere
