#pragma once

#include <cstdint>
#include <vector>

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"

namespace hollowmere {

class GameSave;

// One game action that every machine of a networked game applies to its own save.
class ICommand {
public:
    virtual ~ICommand() = default;

    virtual void Execute(uint64_t senderClientId, Ref<GameSave> gameSave) = 0;
    // The command's body: its reflected fields in the tagged format.
    virtual std::vector<uint8_t> Serialize() = 0;
    virtual void Deserialize(std::span<const uint8_t> bytes) = 0;
};

class Command : public Object, public ICommand {
public:
    std::vector<uint8_t> Serialize() override;
    void Deserialize(std::span<const uint8_t> bytes) override;
    // Hands the filled command to the current connection state.
    virtual void HandleCommand(Ref<Command> command);

private:
    REFLECTED(Command);
};

// A command about an object of this machine. The target never travels: the other side finds its own by id.
template <class T>
class CommandTargeted : public Command {
public:
    void Construct() {}
    void Construct(Ref<T> targetObject) {
        target = std::move(targetObject);
        LogTarget();
    }

protected:
    Ref<T> target;

private:
    void LogTarget() const { Log::Message("CommandTargeted Constructor: {0}", target ? "set" : "none"); }
};

}  // namespace hollowmere
