/*
 * Drives free walking: Update reads the keys each frame, and FixedUpdate moves the body by the
 * input direction. Construct has to run first, as it fetches the input handler that Update uses.
 */
#include "game/player/states/FreePlayerState.h"

#include "engine/reflect/Reflect.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerInputHandler.h"
#include "game/player/PlayerPhysicalBody.h"
#include "game/ui/framework/input/MireInput.h"

namespace hollowmere {

REFLECT(FreePlayerState, SSMState) {}

void WalkByInput(const Ref<PlayerController>& controller) {
    const Ref<PlayerPhysicalBody> body = controller->PhysicalBody();
    body->HandleJump();
    body->MoveByDirection(MireInput::GetDirection());
}

void FreePlayerState::Construct(const Ref<PlayerController>& controller) {
    SSMState::Construct(controller);
    playerInputHandler = controller->GetPlayerInputHandler();
}

bool FreePlayerState::IsActive() { return playerController->IsControlsEnabled(); }

void FreePlayerState::Update() {
    playerInputHandler->UpdateInput();
    // Checked after the input is handled, so that a key which has just switched the state does not
    // also show a walk start.
    if (playerController->Ssm()->CurState() == this)
        playerController->PhysicalBody()->ShowWalkStart(MireInput::GetDirection());
}

void FreePlayerState::FixedUpdate() { WalkByInput(playerController); }

}  // namespace hollowmere
