#pragma once

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "game/net/commands/Command.h"

namespace hollowmere {

class Item;
class WgoData;
class WorldData;
enum class AnimationState;

// The player used a tool. It is filled where it happens; nothing sends it yet.
class CharacterControllerCommand : public Command {
public:
    enum class Operation : uint8_t { None = 0, UseTool = 1 };

    Operation operation = Operation::None;
    std::string itemGuid;
    float tickRate = 0;

    void UseTool(float rate, const Ref<Item>& tool);
    void Execute(uint64_t senderClientId, Ref<GameSave> gameSave) override;

private:
    REFLECTED(CharacterControllerCommand);
};

// Where a player stands, which way it looks and how it moves; only the latest of a frame is sent.
class CharMoveCommand : public Command {
public:
    int32_t playerId = 0;
    Vector3 position;
    Vector2 direction;
    AnimationState animState{};

    void Execute(uint64_t senderClientId, Ref<GameSave> gameSave) override;

private:
    REFLECTED(CharMoveCommand);
};

// A tool was applied to a world object.
class WgoDataCommand : public CommandTargeted<WgoData> {
public:
    enum class Operation : int32_t { None = 0, ApplyTool = 1 };

    Operation operation = Operation::None;
    uint64_t clientTriggerId = 0;
    std::string wgoUniqueId;
    float tickRate = 0;
    std::string toolInUseGuid;

    void ApplyTool(float rate, const Ref<Item>& tool);
    void Execute(uint64_t senderClientId, Ref<GameSave> gameSave) override;

private:
    REFLECTED(WgoDataCommand);

    void ApplyGuestHit(uint64_t guestId, const Ref<GameSave>& gameSave) const;
};

// A world object was added to or removed from a scene.
class WorldDataCommand : public CommandTargeted<WorldData> {
public:
    enum class Operation : uint8_t { None = 0, AddWgoToScene = 1, RemoveWgoFromScene = 2 };

    Operation operation = Operation::None;
    std::string wgoId;
    std::string uniqueId;
    std::string gameSceneId;
    Vector3 position;

    void AddWgoDataToGameScene(const Ref<WgoData>& data);
    void RemoveWgoDataFromGameScene(const Ref<WgoData>& data);
    // Fills the command for what already happened to that object here, without sending it.
    void Describe(Operation change, const Ref<WgoData>& data);
    // Moving and replacing an object between scenes is not carried over the network.
    void MoveWgoDataToAnotherGameScene(std::string wgoId, std::string locationIdFrom, std::string locationIdTo);
    void ReplaceWgoDataGameScene(const Ref<WgoData>& wgoData, std::string locationIdFrom, std::string locationIdTo);
    void Execute(uint64_t senderClientId, Ref<GameSave> gameSave) override;

private:
    REFLECTED(WorldDataCommand);

    void FillFrom(const Ref<WgoData>& data);
    void AddToWorld(Ref<GameSave> gameSave);
    void RemoveFromWorld(Ref<GameSave> gameSave);
};

}  // namespace hollowmere
