#pragma once

#include "game/foundation/Direction.h"
#include "game/player/SSM.h"

namespace engine {
class Animator;
}

namespace hollowmere {

class AttackComponent;
class PlayerPhysicalBody;

// The attack states are entered only when forced, and hold the control while their attack runs.
class AttackPlayerStateBase : public SSMState {
public:
    bool IsActive() override { return false; }

    static constexpr std::string_view ATTACK_TRIGGER = "attack";
    static constexpr std::string_view MOVEMENT_DIR = "MovementDirection";

protected:
    // The player's animator layers that the attacks raise.
    static constexpr int SWORD_ATTACK_LAYER = 11;
    static constexpr int STANCE_WALK_LAYER = 13;
    static constexpr int SWORD_ATTACK_HITBOX_LAYER = 15;

    Ref<Animator> PlayerAnimator() const;
    Ref<PlayerPhysicalBody> Body() const;
    Ref<AttackComponent> Attacks() const;
    void SetSwordLayers(float weight) const;
    bool CanPerformAttack() const;
    // A sword swing along the facing; the callback comes when its animation ends.
    void Swing(Callback<> onFinished) const;
    void EndAttackAnimation() const;
    // The player keeps the facing that it had, walking slower: the guarded stances.
    void EnterSlowStance(float walkAnimationSpeed, float movementSpeedMultiplier) const;
    void LeaveSlowStance() const;
    void FreezeFacing(bool frozen) const;
    void WalkByInputWhileControlled() const;

private:
    REFLECTED(AttackPlayerStateBase);
};

// A standing sword attack with a short dash; the control is the attack's until it ends.
class AttackSwordPlayerState : public AttackPlayerStateBase {
public:
    bool IsActive() override { return isAttacking; }
    void OnEnter() override;
    void Update() override;
    void FixedUpdate() override;
    void OnExit() override;

private:
    REFLECTED(AttackSwordPlayerState);

    void OnSwingFinished() { isAttacking = false; }

    bool isAttacking = false;
    Vector2 dashDirection;
    float dashEndTime = 0;
};

// A sword attack while walking on.
class AttackSwordDefaultPlayerState : public AttackPlayerStateBase {
public:
    bool IsActive() override { return isAttacking; }
    void OnEnter() override;
    void Update() override;
    void FixedUpdate() override { WalkByInputWhileControlled(); }
    void OnExit() override;

private:
    REFLECTED(AttackSwordDefaultPlayerState);

    bool TryAttack();

    bool isAttacking = false;
};

// The stance in which the player holds the sword ready, walks slowly facing one way and strikes on demand.
class AttackSwordFocusedPlayerState : public AttackPlayerStateBase {
public:
    Direction focusedDirection = Direction::None;  // where the held blow will go

    float movementSpeedMultiplier = 0.5f;
    float walkAnimationSpeed = 0.5f;

    Direction FocusedDirection() const { return focusedDirection; }
    bool IsActive() override { return isInFocus; }
    void OnEnter() override;
    void Update() override;
    void FixedUpdate() override { WalkByInputWhileControlled(); }
    void OnExit() override;

private:
    REFLECTED(AttackSwordFocusedPlayerState);

    void AimAtTheCursorWhileHeld();
    void TurnTheWalkWithTheFacing() const;

    bool isInFocus = false;
};

// Sword attacks one after another while the key is held.
class AttackSwordContinuousPlayerState : public AttackPlayerStateBase {
public:
    float movementSpeedMultiplier = 0.5f;
    float walkAnimationSpeed = 0.5f;

    bool IsActive() override { return isAttacking; }
    void OnEnter() override;
    void Update() override;
    void FixedUpdate() override;
    void OnExit() override;

private:
    REFLECTED(AttackSwordContinuousPlayerState);

    void StartSwing();
    void OnSwingFinished() { isAttackAnimPlaying = false; }

    bool isAttacking = false;
    bool isAttackAnimPlaying = false;
};

// Until the bow's states are built, a forced bow state hands the control straight back to the free state.
// The stance in which the player holds the bow drawn.
class AttackBowFocusedPlayerState : public AttackPlayerStateBase {
public:
    Direction focusedDirection = Direction::None;  // where the drawn bow points
    // Entered by the mouse, the state listens to the mouse buttons instead of the keys.
    bool EnteredByMouse() const { return enteredByMouse; }
    void SetEnteredByMouse(bool value) { enteredByMouse = value; }

private:
    REFLECTED(AttackBowFocusedPlayerState);

    bool enteredByMouse = false;
};

// A thrust of the spear with the weapon's own animation; made, but not among the player's states.
class AttackSpearPlayerState : public AttackPlayerStateBase {
public:
    bool IsActive() override { return isAttacking; }
    void OnEnter() override;
    void Update() override;
    void OnExit() override;

private:
    REFLECTED(AttackSpearPlayerState);

    void Thrust();
    void OnThrustFinished() { isAttacking = false; }

    bool isAttacking = false;
};

// One shot of the bow.
class AttackBowDefaultPlayerState : public AttackPlayerStateBase {
public:
    bool EnteredByMouse() const { return enteredByMouse; }
    void SetEnteredByMouse(bool value) { enteredByMouse = value; }

private:
    REFLECTED(AttackBowDefaultPlayerState);

    bool enteredByMouse = false;
};
// Shots of the bow at the aim of the mouse.
class AttackBowAutoPlayerState : public AttackPlayerStateBase {
    REFLECTED(AttackBowAutoPlayerState);
};

}  // namespace hollowmere
