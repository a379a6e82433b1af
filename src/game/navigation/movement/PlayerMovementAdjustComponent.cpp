/*
 * Listens to the player data's position and passes each change to UpdatePos while the player's
 * mover is walking. Init and DeInit form a pair: one subscribes and remembers the controller, the
 * other unsubscribes and forgets it.
 */
#include "game/navigation/movement/PlayerMovementAdjustComponent.h"

#include "engine/reflect/Reflect.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/movement/IMovable.h"
#include "game/navigation/movement/MovementComponent.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"

namespace hollowmere {

REFLECT(PlayerMovementAdjustComponent, MovementAdjustComponentBase) {}

void PlayerMovementAdjustComponent::Init(Ref<IMovable> movable) {
    // Another kind of movable is logged and refused, leaving player unset and nothing subscribed.
    const auto controller = dynamic_cast<PlayerController*>(movable.Get());
    if (!controller) {
        Log::Error("Wrong IMovable type");
        return;
    }
    player = Ref<PlayerController>(controller);
    if (const Ref<PlayerData> data = MainGame::GetPlayerData()) {
        data->position.ValueChanged.Add(this, Method<&PlayerMovementAdjustComponent::UpdatePosIfMoving>);
    }
}

void PlayerMovementAdjustComponent::DeInit() {
    if (!player) {
        Log::Warning("MovementAdjustComponent: Data is null");
        return;
    }
    if (const Ref<PlayerData> data = MainGame::GetPlayerData()) {
        // Has to name the same object and method as in Init, or the subscription would stay.
        data->position.ValueChanged.Remove(this, Method<&PlayerMovementAdjustComponent::UpdatePosIfMoving>);
    }
    player = nullptr;
}

void PlayerMovementAdjustComponent::UpdatePosIfMoving(Vector3 newPos) {
    const Ref<MovementComponent> mover = player ? player->GetMovementComponent() : nullptr;
    if (mover && mover->IsMoving()) UpdatePos(newPos);
}

void PlayerMovementAdjustComponent::OnDestroy() {
    // Checked first so that destruction after an earlier DeInit does not log the warning.
    if (player) DeInit();
}

}  // namespace hollowmere
