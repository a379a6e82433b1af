#pragma once

#include "engine/core/math/Vector3.h"
#include "game/net/commands/Command.h"

namespace hollowmere {

class DropData;

// An item came to lie in the host's world, or was taken from it. Only the host sends these: its guests lay down and
// take away the same drop, known by the same id.
class DropCommand : public Command {
public:
    enum class Operation : uint8_t { None = 0, AddDrop = 1, RemoveDrop = 2 };

    Operation operation = Operation::None;
    std::string itemId;
    int32_t count = 0;
    std::string uniqueId;
    std::string gameSceneId;
    Vector3 position;

    void Describe(Operation change, const Ref<DropData>& drop);
    void Execute(uint64_t senderClientId, Ref<GameSave> gameSave) override;

private:
    REFLECTED(DropCommand);

    void AddToScene(const Ref<GameSave>& gameSave) const;
    void RemoveFromScene(const Ref<GameSave>& gameSave) const;
};

}  // namespace hollowmere
