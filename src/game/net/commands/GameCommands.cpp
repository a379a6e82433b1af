/*
 * Implements the commands for tool use, player movement, hits on world objects and changes to the
 * world's objects. A sending method fills the fields and, where it sends, ends with HandleCommand;
 * Execute applies the received fields to the local save. The host checks what guests report: moves
 * and swings pass through the player's GuestWatch, damage is worked out from the host's own data,
 * and world changes from guests are refused. Moves and hits are linked, since a hit's reach is
 * measured from the last position that a move was allowed to write.
 */
#include "game/net/commands/GameCommands.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "game/definitions/WGODef.h"
#include "game/fights/agents/HPComponent.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/net/MireNetwork.h"
#include "game/net/NetworkPlayer.h"
#include "game/net/commands/CommandFactory.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerHPActivity.h"
#include "game/rendering/animation/AnimationState.h"
#include "game/saves/GameSave.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"

namespace hollowmere {

using CommandFieldAttributeHelper::COMMAND_FIELD;

REFLECT_ENUM(CharacterControllerCommand::Operation);
REFLECT_ENUM(WgoDataCommand::Operation);
REFLECT_ENUM(WorldDataCommand::Operation);

REFLECT(CharacterControllerCommand, Command) {
    FIELD(operation);
    FIELD(itemGuid);
    FIELD(tickRate);
}

REFLECT(CharMoveCommand, Command) {
    // The order of the marked fields decides their positions in the factory's fieldsCache, so
    // moving one renumbers the others.
    FIELD(playerId).Marked(COMMAND_FIELD.data());
    FIELD(position).Marked(COMMAND_FIELD.data());
    FIELD(direction).Marked(COMMAND_FIELD.data());
    FIELD(animState).Marked(COMMAND_FIELD.data());
}

REFLECT(WgoDataCommand, Command) {
    FIELD(operation);
    FIELD(clientTriggerId);
    FIELD(wgoUniqueId);
    FIELD(tickRate);
    FIELD(toolInUseGuid);
}

REFLECT(WorldDataCommand, Command) {
    FIELD(operation);
    FIELD(wgoId);
    FIELD(uniqueId);
    FIELD(gameSceneId);
    FIELD(position);
}

namespace {

bool IsThisMachine(int64_t clientId) {
    const Ref<INetworkManager> network = MireNetwork::GetNetworkManager();
    // Both ids are narrowed to 32 bits, the width in which CharMoveCommand carries playerId.
    // Without a network manager no id counts as this machine.
    return network && static_cast<int32_t>(network->MyId()) == static_cast<int32_t>(clientId);
}

Ref<Item> FindTool(const Ref<PlayerData>& player, std::string_view itemGuid) {
    // A missing player or tool belt gives null, just as having no tool does.
    if (!player || !player->toolBeltInventory) return nullptr;
    return player->toolBeltInventory->GetItemByUniqueId(itemGuid);
}

}  // namespace

void CharacterControllerCommand::UseTool(float rate, const Ref<Item>& tool) {
    operation = Operation::UseTool;
    // Using no tool is sent as an empty guid.
    itemGuid = tool ? tool->UniqueId().ToString() : std::string();
    tickRate = rate;
}

void CharacterControllerCommand::Execute(uint64_t, Ref<GameSave>) {
    Log::Message("Command: {0} [op:{1}, itemGUID:{2}]", "CharacterControllerCommand", operation, itemGuid);
    if (operation == Operation::UseTool) FindTool(MainGame::GetPlayerData(), itemGuid);
}

namespace {

bool IsFinite(Vector2 value) { return std::isfinite(value.x) && std::isfinite(value.y); }

// The host believes a guest's keeper only where he could have walked, or gone through a door, since it saw him last.
bool IsBelievedOnHost(const Ref<NetworkPlayer>& player, Vector3 position, uint64_t senderClientId) {
    // Clients take the position as it comes; only the host measures moves.
    if (!MireNetwork::GetNetworkManager()->IsHost()) return true;
    GuestWatch& watch = player->watch;
    // TakeMove accepts the first report of an unplaced watch as the starting point. Placing the
    // watch at the saved position first means that even a guest's first move is measured from
    // where the host has him.
    if (!watch.IsPlaced()) watch.PlaceAt(player->playerData->Position());
    // On success the watch stores the new position and counts the distance used, so this must be
    // called once for each move.
    if (watch.TakeMove(position, Time::UnscaledTimeAsDouble())) return true;
    Log::Warning("A move of client [{0}] to {1} was refused: its keeper could not have come there", senderClientId,
                 position);
    return false;
}

}  // namespace

void CharMoveCommand::Execute(uint64_t senderClientId, Ref<GameSave> gameSave) {
    // This machine already moved its own player, and an echo would set him back to an older
    // position.
    if (IsThisMachine(playerId)) return;
    Ref<NetworkPlayer> player;
    // The player is looked up by the sender's id and not by playerId, so a sender moves only his
    // own keeper.
    if (!gameSave || !gameSave->GetClient(static_cast<int>(senderClientId), player, true)) return;
    if (!IsBelievedOnHost(player, position, senderClientId)) return;
    player->playerData->position.SetValue(position);
    // A direction with a NaN or infinite part is skipped and the old one stays, while position and
    // animation are still taken.
    if (IsFinite(direction)) player->playerData->SetDirection(direction);
    player->playerData->charState.SetValue(animState);
}

// clientTriggerId is not filled here, so the command goes out with the value the caller gave it,
// or 0. HandleCommand comes last because it passes on the fields as they are then.
void WgoDataCommand::ApplyTool(float rate, const Ref<Item>& tool) {
    operation = Operation::ApplyTool;
    wgoUniqueId = target ? target->UniqueId().ToString() : std::string();
    tickRate = rate;
    toolInUseGuid = tool ? tool->UniqueId().ToString() : std::string();
    HandleCommand(this);
}

void WgoDataCommand::Execute(uint64_t senderClientId, Ref<GameSave> gameSave) {
    Log::Message("Command: {0} [op:{1}, who:{2}, wgoId:{3}, tickRate:{4}, toolInUseGUID:{5}]", "WgoDataCommand",
                 operation, clientTriggerId, wgoUniqueId, tickRate, toolInUseGuid);
    if (operation != Operation::ApplyTool) return;
    Ref<NetworkPlayer> player;
    if (gameSave && gameSave->GetClient(static_cast<int>(clientTriggerId), player, true))
        FindTool(player->playerData, toolInUseGuid);
    // The guest is identified by the sender's id, not by clientTriggerId. A command from this
    // machine itself deals no damage here.
    if (!IsThisMachine(static_cast<int64_t>(senderClientId))) ApplyGuestHit(senderClientId, gameSave);
}

namespace {

// The farthest a keeper stands on the ground from what he works: the dock points of the world's objects lie within
// about 2.6 of their positions.
constexpr float GUEST_HIT_REACH = 3;

// Where the host last believed the guest's keeper to stand.
bool IsInReach(const Ref<NetworkPlayer>& guest, const Ref<WgoData>& record) {
    const Vector3 apart = guest->playerData->Position() - record->Position();
    // Height is ignored: a difference of (2, 5, 2) is about 2.83 on the ground and in reach, while
    // (3, 0, 1) is about 3.16 and out of it.
    return Vector2(apart.x, apart.z).Magnitude() <= GUEST_HIT_REACH;
}

// What the guest's keeper would deal with what the host knows of him: his tool belt and the shared talents.
int GuestDamage(const Ref<NetworkPlayer>& guest, const Ref<WgoData>& record) {
    const Ref<WGODef> definition = record->Definition();
    // Without an equipped tool of the kind the object asks for, the hit deals 0, yet it still uses
    // a swing and is still notified.
    if (!guest->playerData->EquippedItemOfType(definition->toolAction.actionableTool)) return 0;
    const int mastery = MainGame::GetPlayerController()->MasteryLevelOf(guest->playerData, definition->talent);
    return PlayerHPActivity::DamageOfHit(record, mastery);
}

}  // namespace

// On the host, a guest's hit: the host works out its damage itself, and takes one hit a swing of the tool, from a
// keeper who stands at what has hit points to lose; the rate the guest sent is not believed.
void WgoDataCommand::ApplyGuestHit(uint64_t guestId, const Ref<GameSave>& gameSave) const {
    if (!gameSave || !MireNetwork::GetNetworkManager()->IsHost()) return;
    Ref<NetworkPlayer> guest;
    if (!gameSave->GetClient(static_cast<int>(guestId), guest) || !guest->playerData) return;
    const Ref<WgoData> record = gameSave->GetWorldData()->GetWgoData(SGuid::Parse(wgoUniqueId));
    const Ref<HPComponent> hp = record ? record->HpComponent() : nullptr;
    // Objects without hit points, already at zero or without a definition take no hits.
    // GuestDamage relies on the definition being there, and the clamp below on hit points above
    // zero.
    if (!hp || hp->Hp() <= 0 || !record->Definition()) return;
    // Reach is tested before the swing is taken, so a hit from too far away does not use one up.
    if (!IsInReach(guest, record)) {
        Log::Warning("A hit on [{0}] from client [{1}], whose keeper stands out of its reach, was refused", record->id,
                     guestId);
        return;
    }
    if (!guest->watch.TakeSwing(Time::UnscaledTimeAsDouble())) {
        Log::Warning("A hit on [{0}] from client [{1}] came faster than its keeper swings, and was refused", record->id,
                     guestId);
        return;
    }
    // Read before the damage, since afterwards an object that lost points is no longer at full.
    const bool isFirstHit = hp->HasFullHp();
    // Limits the damage to what is left: 12 against 5 hit points becomes 5, and a negative value
    // becomes 0.
    hp->ApplyDamage(std::clamp(GuestDamage(guest, record), 0, hp->Hp()));
    record->NotifyApplyTool(isFirstHit);
}

// Leaves the position out, because a removal finds its object by unique id alone; the callers that
// add an object set it themselves.
void WorldDataCommand::FillFrom(const Ref<WgoData>& data) {
    wgoId = data->id;
    uniqueId = data->UniqueId().ToString();
    gameSceneId = data->WorldId();
}

void WorldDataCommand::Describe(Operation change, const Ref<WgoData>& data) {
    operation = change;
    FillFrom(data);
    position = data->Position();
}

void WorldDataCommand::AddWgoDataToGameScene(const Ref<WgoData>& data) {
    operation = Operation::AddWgoToScene;
    FillFrom(data);
    position = data->Position();
    HandleCommand(this);
}

void WorldDataCommand::RemoveWgoDataFromGameScene(const Ref<WgoData>& data) {
    // The position keeps its earlier value here, and RemoveFromWorld does not read it.
    operation = Operation::RemoveWgoFromScene;
    FillFrom(data);
    HandleCommand(this);
}

void WorldDataCommand::MoveWgoDataToAnotherGameScene(std::string, std::string, std::string) {
    // Throws before anything changes, so neither a command nor a partial move results.
    throw NotImplementedException("Moving a world object to another scene is not sent over the network");
}

void WorldDataCommand::ReplaceWgoDataGameScene(const Ref<WgoData>&, std::string, std::string) {
    throw NotImplementedException("Replacing a world object in another scene is not sent over the network");
}

void WorldDataCommand::Execute(uint64_t senderClientId, Ref<GameSave> gameSave) {
    Log::Message("Command: {0} [op:{1}, wgoId:{2}, uID:{3}, pos:{4}, locId:{5}]", "WorldDataCommand", operation, wgoId,
                 uniqueId, position, gameSceneId);
    // The world is the host's: no guest builds in it or pulls down, and nobody else changes it here.
    if (MireNetwork::GetNetworkManager()->IsHost() && !IsThisMachine(static_cast<int64_t>(senderClientId))) {
        Log::Warning("A change to the world from client [{0}] was refused", senderClientId);
        return;
    }
    if (!gameSave || !gameSave->GetWorldData()) return;
    // Operation None matches neither line and leaves the world as it is.
    if (operation == Operation::RemoveWgoFromScene) RemoveFromWorld(gameSave);
    if (operation == Operation::AddWgoToScene) AddToWorld(gameSave);
}

void WorldDataCommand::RemoveFromWorld(Ref<GameSave> gameSave) {
    gameSave->GetWorldData()->RemoveWgoDataFromGameScene(SGuid::Parse(uniqueId));
}

// The host gives the object its id; the clients take the one the host gave, so every machine knows it by the same.
void WorldDataCommand::AddToWorld(Ref<GameSave> gameSave) {
    const Ref<WgoData> data = New<WgoData>(wgoId, position, gameSceneId);
    if (MireNetwork::GetNetworkManager()->IsHost()) {
        // The new object's id replaces the one FillFrom stored in the command. Bytes made from the
        // command before this point would still carry the earlier id.
        uniqueId = data->UniqueId().ToString();
    } else {
        // Set before AddWgoData, so the world takes the object in under the host's id and a later
        // removal can find it.
        data->SetUniqueId(SGuid::Parse(uniqueId));
    }
    gameSave->GetWorldData()->AddWgoData(data);
}

}  // namespace hollowmere
