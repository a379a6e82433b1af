/*
 * Each update turns mouse buttons and cursor position into an aim direction on the player's body
 * and a forced attack state. Update first checks that mouse combat is possible, drops an aim no
 * longer held, then hands over to the melee or ranged handler. Both handlers set the aim before
 * they enter a state. The aim comes from crossing the cursor's ray with a level plane at the
 * player's height.
 */
#include "game/player/PlayerMouseCombatHandler.h"

#include "engine/input/Input.h"
#include "engine/ui/events/EventSystem.h"
#include "game/fights/agents/AttackComponent.h"
#include "game/player/AttackPlayerStates.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerPhysicalBody.h"
#include "game/player/SSM.h"
#include "game/player/StaminaSystem.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/ui/framework/input/MireInput.h"

namespace hollowmere {

void PlayerMouseCombatHandler::Update() {
    const Ref<PlayerController> controller = playerController.Get();
    if (!controller) return;
    const Ref<PlayerPhysicalBody> body = controller->PhysicalBody();
    // This check must come first: it also rules out a missing attack component, which is used
    // below without a test of its own.
    if (!IsMouseCombatPossible()) {
        if (body) body->ClearAimDirection();
        return;
    }
    // The clearing runs before the handlers, so an aim set further down in this call survives
    // until the next update. It also runs before the UI test, so a pointer resting on the
    // interface can't keep an old aim alive.
    if (!IsInFocusedState() && !MireInput::GetKey(GameKey::RightClick) && body) body->ClearAimDirection();
    if (MouseAimHelper::IsPointerOverUI()) return;
    if (controller->GetAttackComponent()->IsRangedWeapon()) {
        HandleRanged();
    } else {
        HandleMelee();
    }
}

// The mouse fights only while the keyboard is the device in use.
bool PlayerMouseCombatHandler::IsMouseCombatPossible() const {
    const Ref<PlayerController> controller = playerController.Get();
    const Ref<AttackComponent> attack = controller->GetAttackComponent();
    if (!controller->IsControlsEnabled() || !controller->IsWeaponAttackAllowed()) return false;
    if (!attack || !attack->HasEquippedWeapon()) return false;
    return !MireInput::IsGamepadActive();
}

bool PlayerMouseCombatHandler::IsInFocusedState() const {
    const Ref<SSMState> state = playerController.Get()->Ssm()->CurState();
    return Is<AttackSwordFocusedPlayerState>(state) || Is<AttackBowFocusedPlayerState>(state);
}

void PlayerMouseCombatHandler::HandleMelee() {
    const Ref<SSM> ssm = playerController.Get()->Ssm();
    // Held, not just pressed: the aim follows the cursor on every update while the button is down.
    if (MireInput::GetKey(GameKey::RightClick)) {
        ApplyAim();
        ssm->ForceEnterState<AttackSwordFocusedPlayerState>();
    }
    if (!MireInput::GetKeyDown(GameKey::LeftClick)) return;
    // The state is read again here, after the right button has been handled, so a left click
    // starts no default attack while the focused one is current.
    if (Is<AttackSwordFocusedPlayerState>(ssm->CurState()) || !CanPerformAttack()) return;
    ApplyAim();
    ssm->ForceEnterState<AttackSwordDefaultPlayerState>();
}

void PlayerMouseCombatHandler::HandleRanged() {
    const Ref<SSM> ssm = playerController.Get()->Ssm();
    if (MireInput::GetKey(GameKey::RightClick)) {
        // The mark is set before the state is entered, and not again while the button stays held
        // in that state.
        if (!Is<AttackBowFocusedPlayerState>(ssm->CurState()))
            ssm->GetState<AttackBowFocusedPlayerState>()->SetEnteredByMouse(true);
        ApplyAim();
        ssm->ForceEnterState<AttackBowFocusedPlayerState>();
    }
    if (!MireInput::GetKeyDown(GameKey::LeftClick)) return;
    if (Is<AttackBowFocusedPlayerState>(ssm->CurState()) || !CanPerformAttack()) return;
    // A click during a shot only turns the shot that is coming.
    if (!Is<AttackBowDefaultPlayerState>(ssm->CurState()))
        ssm->GetState<AttackBowDefaultPlayerState>()->SetEnteredByMouse(true);
    ApplyAim();
    ssm->ForceEnterState<AttackBowDefaultPlayerState>();
}

bool PlayerMouseCombatHandler::CanPerformAttack() const {
    return playerController.Get()->GetPlayerData()->staminaSystem->CanPerformAttack();
}

// The result is dropped: with no direction found, the attack still starts and the body's aim is
// left as it was.
void PlayerMouseCombatHandler::ApplyAim() const { MouseAimHelper::TryApplyAim(playerController.Get()->PhysicalBody()); }

// The cursor's ray meets the ground at the height of the player's feet. Depth on screen is foreshortened, so the
// forward part of the aim counts a quarter more.
bool MouseAimHelper::TryGetAimDirection(Vector3 playerWorldPos, Vector2& direction) {
    // Zeroed first, so every failure below returns a zero direction.
    direction = Vector2::ZERO;
    const Ref<CameraSystem> cameras = CameraSystem::Instance();
    if (!cameras || !cameras->WorldCamera()) return false;
    const Vector2 mouse = Input::MousePosition();
    const Ray ray = CameraSystem::ScreenPointToRay({mouse.x, mouse.y, 0});
    const float towardsUp = ray.direction.y;
    // A ray level with the ground never meets the plane, and the division below needs a slope.
    if (Math::Abs(towardsUp) < 8 * std::numeric_limits<float>::min()) return false;
    const float distance = (playerWorldPos.y - ray.origin.y) / towardsUp;
    // From height 10 to feet at 0, a slope of -0.5 gives distance 20; a slope of 0.5 gives -20, a
    // point behind the ray's start.
    if (distance <= 0) return false;
    const Vector3 point = ray.GetPoint(distance);
    const Vector2 offset{point.x - playerWorldPos.x, point.z - playerWorldPos.z};
    // The limit is squared, so it means 0.2 units: an offset of (0.1, 0.1) gives 0.02 and is
    // refused.
    if (offset.SqrMagnitude() < WorldDeadZoneSqr) return false;
    // The offset's y holds world z. An offset of (3, 4) becomes (3, 5), about (0.51, 0.86) once
    // normalized.
    const Vector2 aim{offset.x, 1.25f * offset.y};
    if (aim.SqrMagnitude() < 0.0001f) return false;
    direction = aim.Normalized();
    return true;
}

bool MouseAimHelper::IsPointerOverUI() { return EventSystem::IsPointerOverUI(); }

bool MouseAimHelper::TryApplyAim(const Ref<PlayerPhysicalBody>& body) {
    if (!body) return false;
    Vector2 direction;
    if (!TryGetAimDirection(body->GetTransform()->Position(), direction)) return false;
    body->SetAimDirection(direction);
    return true;
}

}  // namespace hollowmere
