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
REFLECT(AttackBowFocusedPlayerState, AttackPlayerStateBase) {}
REFLECT(AttackBowDefaultPlayerState, AttackPlayerStateBase) {}
REFLECT(AttackBowAutoPlayerState, AttackPlayerStateBase) {}

namespace {

constexpr std::string_view ATTACK_FOCUS = "attack_focus";
constexpr std::string_view WALK_SPEED = "walk_speed";
// A move input shorter than this dashes along the facing instead.
constexpr float MIN_DASH_INPUT = 0.1f;

float SignOf(float value) { return value < 0 ? -1.0f : 1.0f; }

}  // namespace

Ref<Animator> AttackPlayerStateBase::PlayerAnimator() const {
    const Ref<PlayerView> view = playerController->View();
    const Ref<PlayerAnimation> animation = view ? view->GetPlayerAnimation() : nullptr;
    return animation ? animation->GetAnimator() : nullptr;
}

Ref<PlayerPhysicalBody> AttackPlayerStateBase::Body() const { return playerController->PhysicalBody(); }

Ref<AttackComponent> AttackPlayerStateBase::Attacks() const { return playerController->GetAttackComponent(); }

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

void AttackPlayerStateBase::LeaveSlowStance() const {
    if (const Ref<Animator> animator = PlayerAnimator()) animator->SetFloat(WALK_SPEED, 1);
    FreezeFacing(false);
    Body()->SetSpeedMultiplier(1);
}

void AttackPlayerStateBase::WalkByInputWhileControlled() const {
    if (playerController->IsControlsEnabled()) Body()->MoveByDirection(MireInput::GetDirection());
}

void AttackSwordPlayerState::OnEnter() {
    isAttacking = true;
    SetSwordLayers(1);
    playerController->SetControlTakenType(TakenControlType::ByAttack, false);
    const Vector2 input = MireInput::GetDirection();
    dashDirection = input.Magnitude() < MIN_DASH_INPUT ? playerController->GetPlayerData()->GetDirection() : input;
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

bool AttackSwordDefaultPlayerState::TryAttack() {
    if (!CanPerformAttack()) return isAttacking = false;
    Swing({this, [this] { isAttacking = false; }});
    return true;
}

void AttackSwordDefaultPlayerState::Update() {
    if (!isAttacking || !PlayerInputHandler::IsAttackDown()) return;
    if (MireInput::GetKeyDown(GameKey::LeftClick)) MouseAimHelper::TryApplyAim(Body());
    TryAttack();
}

void AttackSwordDefaultPlayerState::OnExit() {
    SetSwordLayers(0);
    if (const Ref<Animator> animator = PlayerAnimator()) animator->SetBool(ATTACK_FOCUS, false);
    Log::Message("Exiting AttackSwordDefaultPlayerState");
}

void AttackSwordFocusedPlayerState::OnEnter() {
    isInFocus = true;
    focusedDirection = DirectionExtensions::ConvertFromVector2(playerController->GetPlayerData()->GetDirection());
    SetSwordLayers(1);
    if (const Ref<Animator> animator = PlayerAnimator()) {
        animator->SetLayerWeight(STANCE_WALK_LAYER, 1);
        animator->SetBool(ATTACK_FOCUS, true);
    }
    EnterSlowStance(walkAnimationSpeed, movementSpeedMultiplier);
    Log::Message("Entering AttackSwordFocusedPlayerState");
}

void AttackSwordFocusedPlayerState::Update() {
    if (!playerController->IsControlsEnabled()) isInFocus = false;
    AimAtTheCursorWhileHeld();
    const Vector2 input = MireInput::GetDirection();
    if (const Ref<Animator> animator = PlayerAnimator())
        animator->SetFloat(MOVEMENT_DIR, Math::Atan2(input.y, input.x) * Math::RAD_TO_DEG);
    if (isInFocus && PlayerInputHandler::IsAttackDown() && CanPerformAttack()) Swing({});
    TurnTheWalkWithTheFacing();
    if (!PlayerInputHandler::IsAttackFocusHeld()) isInFocus = false;
    if (playerController->IsControlsEnabled()) playerController->GetPlayerInputHandler()->UpdateHotBarInteraction();
}

void AttackSwordFocusedPlayerState::AimAtTheCursorWhileHeld() {
    Vector2 aim;
    if (!MireInput::GetKey(GameKey::RightClick) ||
        !MouseAimHelper::TryGetAimDirection(Body()->GetTransform()->Position(), aim))
        return;
    Body()->SetAimDirection(aim);
    focusedDirection = DirectionExtensions::ConvertFromVector2(aim);
}

// Walking backwards plays the walk backwards, so that the stance keeps facing its foe.
void AttackSwordFocusedPlayerState::TurnTheWalkWithTheFacing() const {
    const Ref<Animator> animator = PlayerAnimator();
    const float facingX = playerController->GetPlayerData()->GetDirection().x;
    if (!animator || facingX == 0 || SignOf(facingX) == SignOf(animator->GetFloat(WALK_SPEED))) return;
    animator->SetFloat(WALK_SPEED, SignOf(facingX) * Math::Abs(walkAnimationSpeed));
}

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
    isAttackAnimPlaying = true;
    Swing({this, &AttackSwordContinuousPlayerState::OnSwingFinished});
    Log::Message("Entering ContinuousPlayerState");
}

void AttackSwordContinuousPlayerState::Update() {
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

void AttackSpearPlayerState::Thrust() {
    if (const Ref<AttackComponent> attacks = Attacks())
        attacks->PerformAttack(false, Vector2::ZERO, true, {this, &AttackSpearPlayerState::OnThrustFinished}, {}, true);
}

void AttackSpearPlayerState::Update() {
    if (isAttacking && MireInput::GetKeyDown(GameKey::Attack) && CanPerformAttack()) Thrust();
}

void AttackSpearPlayerState::OnExit() {
    EndAttackAnimation();
    playerController->SetControlTakenType(TakenControlType::ByAttack, true);
}

}  // namespace hollowmere
