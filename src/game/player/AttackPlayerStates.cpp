/*
 * Runs the player's sword, spear and bow attacks as states that set animator layers and
 * parameters, ask for blows and steer the body. OnEnter raises what a state needs and OnExit
 * lowers it again, so a layer weight, slow walk or hold on the controls added to one must be
 * undone in the other. In between, Update reads presses and stamina, and FixedUpdate, where a
 * state has one, moves the body. Flags such as isAttacking, isShooting, isInFocus and isHoldingKey
 * tell whether a state still has work to do. The focused sword and bow share EnterStance and
 * UpdateStance.
 */
#include "game/player/AttackPlayerStates.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "game/fights/agents/AttackComponent.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInputHandler.h"
#include "game/player/PlayerMouseCombatHandler.h"
#include "game/player/PlayerPhysicalBody.h"
#include "game/player/PlayerView.h"
#include "game/player/StaminaSystem.h"
#include "game/player/body/PlayerPhysicsConfig.h"
#include "game/ui/framework/input/MireInput.h"

namespace hollowmere {

REFLECT(AttackPlayerStateBase, SSMState) {}
REFLECT(AttackSwordPlayerState, AttackPlayerStateBase) {}
REFLECT(AttackSwordDefaultPlayerState, AttackPlayerStateBase) {}
REFLECT(AttackSwordFocusedPlayerState, AttackPlayerStateBase) {}
REFLECT(AttackSwordContinuousPlayerState, AttackPlayerStateBase) {}
REFLECT(AttackSpearPlayerState, AttackPlayerStateBase) {}
REFLECT(AttackBowPlayerStateBase, AttackPlayerStateBase) {}
REFLECT(AttackBowFocusedPlayerState, AttackBowPlayerStateBase) {}
REFLECT(AttackBowDefaultPlayerState, AttackBowPlayerStateBase) {}
REFLECT(AttackBowAutoPlayerState, AttackBowPlayerStateBase) {}

namespace {

// These strings name parameters and a state of the player's animator, so they must match its names
// letter for letter.
constexpr std::string_view ATTACK_FOCUS = "attack_focus";
constexpr std::string_view WALK_SPEED = "walk_speed";
constexpr std::string_view BOW_PREPARING = "bow_preparing";
constexpr std::string_view BOW_SHOOT = "bow_shoot";
constexpr std::string_view SINGLE_SHOT_STATE = "Single Shot";
// A move input shorter than this dashes along the facing instead.
constexpr float MIN_DASH_INPUT = 0.1f;

// Zero counts as positive, so the result is never 0 and can be used as a factor.
float SignOf(float value) { return value < 0 ? -1.0f : 1.0f; }

}  // namespace

// Null when the view, its animation or the animator is missing, so the result has to be checked at
// each use.
Ref<Animator> AttackPlayerStateBase::PlayerAnimator() const {
    const Ref<PlayerView> view = playerController->View();
    const Ref<PlayerAnimation> animation = view ? view->GetPlayerAnimation() : nullptr;
    return animation ? animation->GetAnimator() : nullptr;
}

// The states use the body without a null check, so the player must have one before any of them is
// entered.
Ref<PlayerPhysicalBody> AttackPlayerStateBase::Body() const { return playerController->PhysicalBody(); }

Ref<AttackComponent> AttackPlayerStateBase::Attacks() const { return playerController->GetAttackComponent(); }

// Sets both sword layers to one weight, so the hitbox layer does not stay active after the attack
// layer is switched off.
void AttackPlayerStateBase::SetSwordLayers(float weight) const {
    const Ref<Animator> animator = PlayerAnimator();
    if (!animator) return;
    animator->SetLayerWeight(SWORD_ATTACK_LAYER, weight);
    animator->SetLayerWeight(SWORD_ATTACK_HITBOX_LAYER, weight);
}

bool AttackPlayerStateBase::CanPerformAttack() const {
    return playerController->GetPlayerData()->staminaSystem->CanPerformAttack();
}

void AttackPlayerStateBase::Swing(Callback<> onFinished) const {
    if (const Ref<AttackComponent> attacks = Attacks())
        attacks->PerformAttack(false, Vector2::ZERO, false, std::move(onFinished), ATTACK_TRIGGER, true);
}

// Called from OnExit, whether or not the swing has run to its end, so that an interrupted attack
// is closed as well.
void AttackPlayerStateBase::EndAttackAnimation() const {
    const Ref<PlayerView> view = playerController->View();
    if (const Ref<AttackComponent> attacks = Attacks(); attacks && view)
        attacks->OnAttackAnimFinished(view->GetPlayerAnimation());
}

void AttackPlayerStateBase::FreezeFacing(bool frozen) const {
    playerController->GetPlayerData()->SetDirectionLock(!frozen);
    Body()->SetDirectionLock(!frozen);
}

void AttackPlayerStateBase::EnterSlowStance(float walkAnimationSpeed, float movementSpeedMultiplier) const {
    if (const Ref<Animator> animator = PlayerAnimator()) animator->SetFloat(WALK_SPEED, walkAnimationSpeed);
    FreezeFacing(true);
    Body()->SetSpeedMultiplier(movementSpeedMultiplier);
}

// Writes plain 1 to the walk speed, which also undoes a negative value left by
// TurnTheWalkWithTheFacing.
void AttackPlayerStateBase::LeaveSlowStance() const {
    if (const Ref<Animator> animator = PlayerAnimator()) animator->SetFloat(WALK_SPEED, 1);
    FreezeFacing(false);
    Body()->SetSpeedMultiplier(1);
}

void AttackPlayerStateBase::WalkByInputWhileControlled() const {
    if (playerController->IsControlsEnabled()) Body()->MoveByDirection(MireInput::GetDirection());
}

// Changes focusedDirection only while the right button is held and the cursor gives a direction;
// otherwise the earlier aim stands.
void AttackPlayerStateBase::AimAtTheCursorWhileHeld(Direction& focusedDirection) const {
    Vector2 aim;
    if (!MireInput::GetKey(GameKey::RightClick)) return;
    if (!MouseAimHelper::TryGetAimDirection(Body()->GetTransform()->Position(), aim)) return;
    Body()->SetAimDirection(aim);
    focusedDirection = DirectionExtensions::ConvertFromVector2(aim);
}

void AttackPlayerStateBase::ShowTheMoveInput() const {
    const Vector2 input = MireInput::GetDirection();
    // The angle is in degrees, counted from the positive x axis: input (1, 1) gives 45 and (0, 1)
    // gives 90.
    if (const Ref<Animator> animator = PlayerAnimator())
        animator->SetFloat(MOVEMENT_DIR, Math::Atan2(input.y, input.x) * Math::RAD_TO_DEG);
}

// A stance keeps facing its foe, so walking away from it plays the walk backwards.
void AttackPlayerStateBase::TurnTheWalkWithTheFacing(float walkAnimationSpeed) const {
    const Ref<Animator> animator = PlayerAnimator();
    const float facingX = playerController->GetPlayerData()->GetDirection().x;
    // Facing straight up or down has no side, so the walk keeps its sign. Otherwise the animator
    // is written only when the signs differ: with a speed of 0.8 and a facing x of -0.7,
    // WALK_SPEED goes from 0.8 to -0.8.
    if (!animator || facingX == 0 || SignOf(facingX) == SignOf(animator->GetFloat(WALK_SPEED))) return;
    animator->SetFloat(WALK_SPEED, SignOf(facingX) * Math::Abs(walkAnimationSpeed));
}

template <class WeaponState>
void AttackStancePlayerState<WeaponState>::EnterStance() {
    isInFocus = true;
    const Vector2 facing = this->playerController->GetPlayerData()->GetDirection();
    focusedDirection = DirectionExtensions::ConvertFromVector2(facing);
}

template <class WeaponState>
void AttackStancePlayerState<WeaponState>::UpdateStance() {
    const Ref<PlayerController> player = this->playerController;
    // Comes before the strike, so a sword blow, which asks for isInFocus, cannot start in the
    // frame the controls are lost.
    if (!player->IsControlsEnabled()) isInFocus = false;
    this->AimAtTheCursorWhileHeld(focusedDirection);
    this->ShowTheMoveInput();
    StrikeOnDemand();
    this->TurnTheWalkWithTheFacing(walkAnimationSpeed);
    // Comes after the strike, so an attack pressed in the very frame the focus is released still
    // counts. Once false, isInFocus is not raised again here until EnterStance.
    if (!IsFocusHeld()) isInFocus = false;
    if (player->IsControlsEnabled()) player->GetPlayerInputHandler()->UpdateHotBarInteraction();
}

// The template's methods are defined in this source file, so each base it is used with needs an
// instantiation here, or other source files fail to link.
template class AttackStancePlayerState<AttackPlayerStateBase>;
template class AttackStancePlayerState<AttackBowPlayerStateBase>;

void AttackSwordPlayerState::OnEnter() {
    isAttacking = true;
    SetSwordLayers(1);
    // OnExit makes the same call with true; the two must stay paired.
    playerController->SetControlTakenType(TakenControlType::ByAttack, false);
    const Vector2 input = MireInput::GetDirection();
    // An input of length 0.05 is below the limit and gives way to the facing; one of exactly 0.1
    // is used as it is.
    dashDirection = input.Magnitude() < MIN_DASH_INPUT ? playerController->GetPlayerData()->GetDirection() : input;
    // Set once on entry; the combo presses in Update do not extend the dash. Entered at time 10
    // with a duration of 0.2, it pushes until 10.2.
    dashEndTime = Time::Now() + Body()->PhysicsConfig()->attackDashDuration;
    Swing({this, &AttackSwordPlayerState::OnSwingFinished});
}

// Another press while the blade swings is the next blow of a combo.
void AttackSwordPlayerState::Update() {
    if (isAttacking && MireInput::GetKeyDown(GameKey::Attack) && CanPerformAttack())
        Swing({this, &AttackSwordPlayerState::OnSwingFinished});
}

void AttackSwordPlayerState::FixedUpdate() {
    if (Time::Now() >= dashEndTime) return;
    // The flat direction's y becomes the world's z. Normalizing makes the push equally strong for
    // any input length: (0, 0.5) becomes (0, 0, 1).
    const Vector3 along = Vector3(dashDirection.x, 0, dashDirection.y).Normalized();
    Body()->AddDashImpulse(along * Body()->PhysicsConfig()->attackDashForce);
}

void AttackSwordPlayerState::OnExit() {
    EndAttackAnimation();
    SetSwordLayers(0);
    playerController->SetControlTakenType(TakenControlType::ByAttack, true);
}

void AttackSwordDefaultPlayerState::OnEnter() {
    SetSwordLayers(1);
    isAttacking = TryAttack();
    Log::Message("Entering AttackSwordDefaultPlayerState");
}

// Without the stamina it also clears isAttacking, after which Update ignores further presses. On
// success the flag is set by OnEnter from the result; Update can drop the result because the flag
// is already true there.
bool AttackSwordDefaultPlayerState::TryAttack() {
    if (!CanPerformAttack()) return isAttacking = false;
    Swing({this, [this] { isAttacking = false; }});
    return true;
}

void AttackSwordDefaultPlayerState::Update() {
    if (!isAttacking || !PlayerInputHandler::IsAttackDown()) return;
    // Has to come before the blow, so that a mouse click is aimed first. A press from another
    // attack input keeps the present facing.
    if (MireInput::GetKeyDown(GameKey::LeftClick)) MouseAimHelper::TryApplyAim(Body());
    TryAttack();
}

void AttackSwordDefaultPlayerState::OnExit() {
    SetSwordLayers(0);
    if (const Ref<Animator> animator = PlayerAnimator()) animator->SetBool(ATTACK_FOCUS, false);
    Log::Message("Exiting AttackSwordDefaultPlayerState");
}

void AttackSwordFocusedPlayerState::OnEnter() {
    EnterStance();
    SetSwordLayers(1);
    if (const Ref<Animator> animator = PlayerAnimator()) {
        animator->SetLayerWeight(STANCE_WALK_LAYER, 1);
        animator->SetBool(ATTACK_FOCUS, true);
    }
    EnterSlowStance(walkAnimationSpeed, movementSpeedMultiplier);
    Log::Message("Entering AttackSwordFocusedPlayerState");
}

void AttackSwordFocusedPlayerState::StrikeOnDemand() {
    // Passes no callback, because the stance does not end with the swing but lasts until the focus
    // is lost.
    if (isInFocus && PlayerInputHandler::IsAttackDown() && CanPerformAttack()) Swing({});
}

bool AttackSwordFocusedPlayerState::IsFocusHeld() const { return PlayerInputHandler::IsAttackFocusHeld(); }

void AttackSwordFocusedPlayerState::OnExit() {
    SetSwordLayers(0);
    if (const Ref<Animator> animator = PlayerAnimator()) {
        animator->SetLayerWeight(STANCE_WALK_LAYER, 0);
        animator->SetBool(ATTACK_FOCUS, false);
    }
    LeaveSlowStance();
    Log::Message("Exiting AttackSwordFocusedPlayerState");
}

void AttackSwordContinuousPlayerState::OnEnter() {
    isAttacking = true;
    SetSwordLayers(1);
    EnterSlowStance(walkAnimationSpeed, movementSpeedMultiplier);
    // Raised before Swing, so that anything the finish callback writes comes after it and is not
    // overwritten.
    isAttackAnimPlaying = true;
    Swing({this, &AttackSwordContinuousPlayerState::OnSwingFinished});
    Log::Message("Entering ContinuousPlayerState");
}

void AttackSwordContinuousPlayerState::Update() {
    // The key is looked at only between swings, so letting go in the middle of one does not cut it
    // short. A key held without enough stamina leaves isAttacking true, and the next swing starts
    // once the stamina allows it.
    if (isAttackAnimPlaying) return;
    if (!MireInput::GetKey(GameKey::Attack)) {
        isAttacking = false;
    } else if (CanPerformAttack()) {
        StartSwing();
    }
}

void AttackSwordContinuousPlayerState::StartSwing() {
    FreezeFacing(true);
    isAttackAnimPlaying = true;
    Swing({this, &AttackSwordContinuousPlayerState::OnSwingFinished});
}

void AttackSwordContinuousPlayerState::FixedUpdate() { Body()->MoveByDirection(MireInput::GetDirection()); }

void AttackSwordContinuousPlayerState::OnExit() {
    EndAttackAnimation();
    SetSwordLayers(0);
    Log::Message("Exiting ContinuousPlayerState");
    LeaveSlowStance();
}

void AttackSpearPlayerState::OnEnter() {
    isAttacking = true;
    playerController->SetControlTakenType(TakenControlType::ByAttack, false);
    Thrust();
}

// Unlike Swing, gives the attack component no trigger name.
void AttackSpearPlayerState::Thrust() {
    if (const Ref<AttackComponent> attacks = Attacks())
        attacks->PerformAttack(false, Vector2::ZERO, true, {this, &AttackSpearPlayerState::OnThrustFinished}, {}, true);
}

void AttackSpearPlayerState::Update() {
    // Only a follow-up thrust asks for stamina here; the first one in OnEnter goes ahead without
    // asking.
    if (isAttacking && MireInput::GetKeyDown(GameKey::Attack) && CanPerformAttack()) Thrust();
}

void AttackSpearPlayerState::OnExit() {
    EndAttackAnimation();
    playerController->SetControlTakenType(TakenControlType::ByAttack, true);
}

void AttackBowPlayerStateBase::SetBowLayer(float weight) const {
    if (const Ref<Animator> animator = PlayerAnimator()) animator->SetLayerWeight(BOW_ATTACK_LAYER, weight);
}

// The three flags are always set together, so none is left over from an earlier bow state. A
// single shot uses false, false, true; drawing the bow uses true, true, false; leaving clears all
// three.
void AttackBowPlayerStateBase::SetBowParameters(bool attackFocus, bool preparing, bool shoot) const {
    const Ref<Animator> animator = PlayerAnimator();
    if (!animator) return;
    animator->SetBool(ATTACK_FOCUS, attackFocus);
    animator->SetBool(BOW_PREPARING, preparing);
    animator->SetBool(BOW_SHOOT, shoot);
}

// Each bow state calls this on exit, so a suspended stamina regeneration gets its delay started
// whichever way the bow was used.
void AttackBowPlayerStateBase::LeaveBow() const {
    playerController->GetPlayerData()->staminaSystem->BeginRegenerationDelayIfSuspended();
    SetBowLayer(0);
    SetBowParameters(false, false, false);
}

void AttackBowPlayerStateBase::WalkAndJumpByInput() const {
    if (!playerController->IsControlsEnabled()) return;
    Body()->HandleJump();
    Body()->MoveByDirection(MireInput::GetDirection());
}

void AttackBowDefaultPlayerState::OnEnter() {
    timeSinceEnter = 0;
    isShooting = true;
    hasEnteredShotState = false;
    SetBowLayer(1);
    SetBowParameters(false, false, true);
    Log::Message("Entering AttackBowDefaultPlayerState");
}

// The shot is over once its animator state has been played and left, or when it never began.
void AttackBowDefaultPlayerState::Update() {
    timeSinceEnter += Time::DeltaTime();
    if (IsInShotState()) {
        // Remembered because the animator needs time to react to BOW_SHOOT. Without it, the frames
        // before the shot begins would look like a shot already finished.
        hasEnteredShotState = true;
    } else if (hasEnteredShotState || timeSinceEnter > SHOT_START_TIMEOUT) {
        isShooting = false;
    }
}

bool AttackBowDefaultPlayerState::IsInShotState() const {
    const Ref<Animator> animator = PlayerAnimator();
    // Without an animator the shot never counts as begun, so the timeout in Update ends it.
    if (!animator) return false;
    // The next state is checked too, so a shot counts as begun while the animator is still
    // blending into it.
    return animator->GetCurrentStateInfo(BOW_ATTACK_LAYER).IsName(SINGLE_SHOT_STATE) ||
           animator->GetNextStateInfo(BOW_ATTACK_LAYER).IsName(SINGLE_SHOT_STATE);
}

void AttackBowDefaultPlayerState::FixedUpdate() { WalkAndJumpByInput(); }

void AttackBowDefaultPlayerState::OnExit() {
    LeaveBow();
    if (const Ref<PlayerView> view = playerController->View()) view->GetPlayerAnimation()->CancelBowAimLoop();
    hasEnteredShotState = false;
    enteredByMouse = false;
    Log::Message("Exiting AttackBowDefaultPlayerState");
}

void AttackBowFocusedPlayerState::OnEnter() {
    EnterStance();
    SetBowLayer(1);
    if (const Ref<Animator> animator = PlayerAnimator()) animator->SetLayerWeight(STANCE_WALK_LAYER, 1);
    SetBowParameters(true, true, false);
    EnterSlowStance(walkAnimationSpeed, movementSpeedMultiplier);
    Log::Message("Entering AttackBowFocusedPlayerState");
}

void AttackBowFocusedPlayerState::StrikeOnDemand() {
    const Ref<Animator> animator = PlayerAnimator();
    // While BOW_SHOOT is still set, a new press is ignored and not kept for later.
    if (!animator || !IsShootPressed() || animator->GetBool(BOW_SHOOT) || !CanPerformAttack()) return;
    animator->SetBool(BOW_SHOOT, true);
}

bool AttackBowFocusedPlayerState::IsShootPressed() const {
    // The stance listens to the device it was entered with: the attack key, or the left button
    // when the pointer is not over the interface.
    if (!enteredByMouse) return MireInput::GetKeyDown(GameKey::Attack);
    return MireInput::GetKeyDown(GameKey::LeftClick) && !MouseAimHelper::IsPointerOverUI();
}

bool AttackBowFocusedPlayerState::IsFocusHeld() const {
    return MireInput::GetKey(enteredByMouse ? GameKey::RightClick : GameKey::AttackFocus);
}

void AttackBowFocusedPlayerState::FixedUpdate() { WalkAndJumpByInput(); }

void AttackBowFocusedPlayerState::OnExit() {
    LeaveBow();
    if (const Ref<Animator> animator = PlayerAnimator()) animator->SetLayerWeight(STANCE_WALK_LAYER, 0);
    if (const Ref<PlayerView> view = playerController->View()) view->GetPlayerAnimation()->CancelBowAimLoop();
    LeaveSlowStance();
    // Reset for the next entry. A leftover true would make IsFocusHeld look at the right button
    // after an entry by key, and the stance would lose its focus in its first update.
    enteredByMouse = false;
    Log::Message("Exiting AttackBowFocusedPlayerState");
}

void AttackBowAutoPlayerState::OnEnter() {
    isHoldingKey = true;
    SetBowLayer(1);
    SetBowParameters(true, true, false);
    EnterSlowStance(walkAnimationSpeed, movementSpeedMultiplier);
}

// Keeps the bow firing through two animator flags. After OnEnter, BOW_PREPARING is already true,
// so the first update sets BOW_SHOOT. Once both have been cleared, a single update with enough
// stamina sets BOW_PREPARING, reads it back and sets BOW_SHOOT too; without stamina both stay
// false and no arrow follows.
void AttackBowAutoPlayerState::Update() {
    TurnTheWalkWithTheFacing(walkAnimationSpeed);
    const Ref<Animator> animator = PlayerAnimator();
    if (animator && !animator->GetBool(BOW_PREPARING) && CanPerformAttack()) animator->SetBool(BOW_PREPARING, true);
    if (animator && !animator->GetBool(BOW_SHOOT) && animator->GetBool(BOW_PREPARING))
        animator->SetBool(BOW_SHOOT, true);
    // Pressing the key again does not raise the flag; only OnEnter does.
    if (!MireInput::GetKey(GameKey::Attack)) isHoldingKey = false;
}

void AttackBowAutoPlayerState::OnExit() {
    LeaveBow();
    EndAttackAnimation();
    LeaveSlowStance();
}

}  // namespace hollowmere
