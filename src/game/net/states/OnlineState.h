#pragma once

#include "game/net/states/ConnectionState.h"

namespace hollowmere {

class Command;
class CommandPackage;
class ICommand;
class NetworkPackageSystem;
class UniqueCommandHolder;

// Collects the commands of a frame and packs them into one numbered package at its end, sends the latest movement
// directly, and executes what arrives.
class OnlineState : public ConnectionState {
public:
    void Construct(Ref<ConnectionManager> manager, Ref<NetworkPackageSystem> packageSystem);

    void SendNetworkData(Ref<Object> data) override;
    void ReceiveNetworkData(Ref<Object> data, uint64_t senderClientId) override;
    void Enter() override;
    void Update() override;
    void Exit() override;

    void AddCommand(Ref<Command> command);
    void AddNotRepeatableCommand(Ref<UniqueCommandHolder> holder);
    virtual void ExecuteCommand(Ref<ICommand> command, uint64_t senderClientId) = 0;
    virtual void ExecutePackage(Ref<CommandPackage> package, uint64_t senderClientId) = 0;

    const List<Ref<Command>>& QueuedCommands() const { return commands; }

protected:
    bool HasNoOneToSendTo() const;

    Ref<NetworkPackageSystem> networkPackageSystem;
    List<Ref<Command>> commands;
    List<Ref<UniqueCommandHolder>> notRepeatableCommands;

private:
    void SendUniqueCommands();
};

// This machine hosts: it applies its own commands at once and sends them to every connected client.
class StartedHostState : public OnlineState {
public:
    void SendNetworkData(Ref<Object> data) override;
    void Enter() override;
    void Exit() override;
    void ExecuteCommand(Ref<ICommand> command, uint64_t senderClientId) override;
    void ExecutePackage(Ref<CommandPackage> package, uint64_t senderClientId) override;

private:
    void ForgetClient(uint64_t clientId);
};

// This machine is a client: it sends its commands to the host only, and applies what the host sends.
class ConnectedToHostState : public OnlineState {
public:
    void Enter() override;
    void Exit() override;
    void ExecuteCommand(Ref<ICommand> command, uint64_t senderClientId) override;
    void ExecutePackage(Ref<CommandPackage> package, uint64_t senderClientId) override;

private:
    uint64_t hostId = 0;
};

}  // namespace hollowmere
