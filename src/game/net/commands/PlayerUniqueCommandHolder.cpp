/*
 * Turns changes in the registered player's record into a move command that carries the newest
 * values. RegisterData subscribes to the record and copies its present state; each later change
 * overwrites one copy and hands this holder, not a finished command, to the connection state. The
 * command is built only in GetCommand, so changes made before that call merge into it.
 */
#include "game/net/commands/PlayerUniqueCommandHolder.h"

#include "game/net/MireNetwork.h"
#include "game/net/NetworkPlayer.h"
#include "game/net/commands/GameCommands.h"
#include "game/net/states/ConnectionManager.h"
#include "game/net/states/ConnectionState.h"
#include "game/player/PlayerData.h"
#include "game/rendering/animation/AnimationState.h"

namespace hollowmere {

void PlayerUniqueCommandHolder::RegisterData(const Ref<NetworkPlayer>& player) {
    // Without this the former player's record would go on writing into the same fields.
    if (data) UnregisterData();
    data = player;
    if (!data || !data->playerData) return;
    const Ref<PlayerData> record = data->playerData;
    record->position.ValueChanged.Add(this, &PlayerUniqueCommandHolder::UpdatePosition);
    record->AddDirectionListener({this, &PlayerUniqueCommandHolder::UpdateDirection});
    record->charState.ValueChanged.Add(this, &PlayerUniqueCommandHolder::UpdateAnimState);
    // The starting values are copied without being sent; the first change afterwards sends all
    // three together.
    position = record->Position();
    direction = record->GetDirection();
    animState = record->charState.Value();
}

void PlayerUniqueCommandHolder::UnregisterData() {
    if (data && data->playerData) {
        // The handlers are found through the player again, so he must keep the same playerData
        // while he is registered.
        const Ref<PlayerData> record = data->playerData;
        record->position.ValueChanged.Remove(this, &PlayerUniqueCommandHolder::UpdatePosition);
        record->RemoveDirectionListener({this, &PlayerUniqueCommandHolder::UpdateDirection});
        record->charState.ValueChanged.Remove(this, &PlayerUniqueCommandHolder::UpdateAnimState);
    }
    data = nullptr;
}

void PlayerUniqueCommandHolder::UpdatePosition(Vector3 value) {
    position = value;
    PrepareDataForSending();
}

void PlayerUniqueCommandHolder::UpdateDirection(Vector2 value) {
    direction = value;
    PrepareDataForSending();
}

void PlayerUniqueCommandHolder::UpdateAnimState(AnimationState value) {
    animState = value;
    PrepareDataForSending();
}

void PlayerUniqueCommandHolder::PrepareDataForSending() {
    // Without a connection manager the new value is still kept, but nothing is sent.
    if (const Ref<ConnectionManager> connections = MireNetwork::GetConnectionManager())
        connections->CurrentState()->SendNetworkData(this);
}

Ref<Command> PlayerUniqueCommandHolder::GetCommand() {
    const Ref<CharMoveCommand> command = New<CharMoveCommand>();
    command->playerId = data ? data->clientId : 0;
    command->position = position;
    command->direction = direction;
    command->animState = animState;
    return command;
}

}  // namespace hollowmere
