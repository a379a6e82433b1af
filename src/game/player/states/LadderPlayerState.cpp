/*
 * Keeps the player on a ladder for as long as the climb controller reports a climb. OnEnter takes
 * away control and interaction and starts the climb; the controller then moves the body, and
 * Update only watches for the key to step off. Once StopClimb has run, IsActive turns false, and
 * OnExit gives everything back and frees the ladder.
 */
#include "game/player/states/LadderPlayerState.h"

#include "engine/reflect/Reflect.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/player/PlayerPhysicalBody.h"
#include "game/player/ladder/Ladder.h"
#include "game/player/ladder/LadderClimbController.h"
#include "game/player/ladder/LadderInteractionHandler.h"
#include "game/rendering/animation/AnimationState.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {
namespace {

// Reads held keys and not presses, since the climb controller calls this every frame and moves for
// as long as it is true.
bool IsClimbingUp() { return MireInput::GetKey(GameKey::Up) || MireInput::GetKey(GameKey::DpadUp); }

bool IsClimbingDown() { return MireInput::GetKey(GameKey::Down) || MireInput::GetKey(GameKey::DpadDown); }

}  // namespace

REFLECT(LadderPlayerState, SSMState) {}

void LadderPlayerState::Construct(const Ref<PlayerController>& controller, const Ref<LadderClimbController>& climb) {
    SSMState::Construct(controller);
    ladderClimbController = climb;
}

bool LadderPlayerState::IsActive() { return ladderClimbController && ladderClimbController->IsClimbActive(); }

void LadderPlayerState::OnEnter() {
    playerController->SetControlTakenType(TakenControlType::ByLadder, false);
    const Ref<PlayerPhysicalBody> body = playerController->PhysicalBody();
    body->SetNonKinematicFlag(PlayerDynamicType::ByLadder, false);
    playerController->GetPlayerInteractionComponent()->SetPauseState(PlayerInteractionPauseType::ByLadder, true);
    body->SetEnabled(false);
    const Ref<Ladder> ladder = ladderClimbController->LadderUnderInteraction();
    if (!ladder) return;
    // The controller gets the rigidbody itself and moves it directly, while the PlayerPhysicalBody
    // is disabled.
    ladderClimbController->StartClimb(0, IsClimbingUp, IsClimbingDown, ladder, body->Rb());
    body->SetCurrentAnimationState(AnimationState::Climbing);
    // Remembered here because StopClimb clears the controller's ladder before OnExit needs the
    // object.
    ladderWgo = ladder->GetComponentInParent<Wgo>(Inactive::Include);
}

void LadderPlayerState::Update() {
    // With automatic leaving the controller ends the climb itself at an edge; otherwise the key
    // works only within the leave range of either end.
    if (ladderClimbController->AutoLeaveLadderEnabled() || !ladderClimbController->CanLeaveLadder()) return;
    if (MireInput::GetKeyDown(GameKey::Interaction) && IsActive()) ladderClimbController->StopClimb();
}

void LadderPlayerState::OnExit() {
    const Ref<PlayerPhysicalBody> body = playerController->PhysicalBody();
    body->SetNonKinematicFlag(PlayerDynamicType::ByLadder, true);
    body->SetEnabled(true);
    body->SetCurrentAnimationState(AnimationState::Idle);
    playerController->SetControlTakenType(TakenControlType::ByLadder, true);
    // The reference is weak, so the object may have gone during the climb.
    if (ladderWgo && ladderWgo->Data())
        ladderWgo->Data()->SetGameRes(std::string(LadderInteractionHandler::BUSY_GAMERES_KEY), 0);
    ladderWgo = {};
    const Ref<PlayerInteractionComponent> interaction = playerController->GetPlayerInteractionComponent();
    interaction->SetPauseState(PlayerInteractionPauseType::ByLadder, false);
    interaction->ResetInteractionState();
}

}  // namespace hollowmere
