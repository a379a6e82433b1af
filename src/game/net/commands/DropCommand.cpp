/*
 * Carries the appearance or removal of one dropped item from the host's world to its guests.
 * Describe copies the drop's state into the command without sending it; Execute then repeats the
 * change in the guest's save. Both sides match drops by unique id, so the id has to survive the
 * trip unchanged.
 */
#include "game/net/commands/DropCommand.h"

#include "engine/reflect/Reflect.h"
#include "game/items/Item.h"
#include "game/items/drops/DropData.h"
#include "game/net/MireNetwork.h"
#include "game/saves/GameSave.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WorldData.h"

namespace hollowmere {

REFLECT_ENUM(DropCommand::Operation);

REFLECT(DropCommand, Command) {
    FIELD(operation);
    FIELD(itemId);
    FIELD(count);
    FIELD(uniqueId);
    FIELD(gameSceneId);
    FIELD(position);
}

void DropCommand::Describe(Operation change, const Ref<DropData>& drop) {
    operation = change;
    itemId = drop->Id();
    count = drop->Count();
    // The id travels as text and is parsed back with SGuid::Parse on the other side.
    uniqueId = drop->UniqueId().ToString();
    gameSceneId = drop->WorldId();
    position = drop->Position();
}

void DropCommand::Execute(uint64_t senderClientId, Ref<GameSave> gameSave) {
    Log::Message("Command: {0} [op:{1}, item:{2}, count:{3}, uID:{4}, locId:{5}]", "DropCommand", operation, itemId,
                 count, uniqueId, gameSceneId);
    // The host lays down its own drops; a guest's word never puts one into the host's world.
    if (!gameSave || !gameSave->GetWorldData() || MireNetwork::GetNetworkManager()->IsHost()) return;
    // Operation None, the default, matches neither line and changes nothing.
    if (operation == Operation::AddDrop) AddToScene(gameSave);
    if (operation == Operation::RemoveDrop) RemoveFromScene(gameSave);
}

namespace {

// Gives null when no drop in the list has the id.
Ref<DropData> FindDrop(const List<Ref<DropData>>& drops, const SGuid& id) {
    return drops.Find([&](const Ref<DropData>& lying) { return lying->UniqueId() == id; });
}

}  // namespace

// A drop that both machines had in the save, which the host's scene lays down as it loads, is there already.
void DropCommand::AddToScene(const Ref<GameSave>& gameSave) const {
    Ref<GameSceneData> scene;
    // A count below 1 or a scene this save does not have ends the command without a change.
    if (count < 1 || !gameSave->GetWorldData()->TryGetGameSceneDataById(gameSceneId, scene)) return;
    const SGuid id = SGuid::Parse(uniqueId);
    // Both lists are searched because a drop still waiting in the queue is also present; without
    // this, a repeated command would lay the same item down twice.
    if (FindDrop(scene->droppedItems, id) || FindDrop(scene->queuedDrops, id)) return;
    const Ref<Item> item = New<Item>(itemId, count);
    // The host's id must be set before AddDrop, so that a later RemoveDrop command finds this drop
    // by it.
    item->SetUniqueId(id);
    scene->AddDrop(item, position);
}

void DropCommand::RemoveFromScene(const Ref<GameSave>& gameSave) const {
    Ref<GameSceneData> scene;
    if (!gameSave->GetWorldData()->TryGetGameSceneDataById(gameSceneId, scene)) return;
    // Removing a drop that is not lying there does nothing.
    if (const Ref<DropData> drop = FindDrop(scene->droppedItems, SGuid::Parse(uniqueId))) scene->RemoveDrop(drop);
}

}  // namespace hollowmere
