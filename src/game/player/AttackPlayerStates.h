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
    // The stances: the right button turns them towards the cursor, and walking backwards plays the walk backwards.
    void AimAtTheCursorWhileHeld(Direction& focusedDirection) const;
    void ShowTheMoveInput() const;
    void TurnTheWalkWithTheFacing(float walkAnimationSpeed) const;

private:
    REFLECTED(AttackPlayerStateBase);
};

// A guarded stance over a weapon's state: the player holds the weapon ready towards `focusedDirection`, walks
// slower, aims with the right button and strikes on demand until the focus is let go or the control is lost.
template <class WeaponState>
class AttackStancePlayerState : public WeaponState {
public:
    Direction focusedDirection = Direction::None;  // where the held blow or the drawn bow goes

    float movementSpeedMultiplier = 0.5f;
    float walkAnimationSpeed = 0.5f;

    Direction FocusedDirection() const { return focusedDirection; }
    bool IsActive() override { return isInFocus; }

protected:
    // Takes up the stance facing the way the player looks.
    void EnterStance();
    void UpdateStance();
    virtual void StrikeOnDemand() = 0;
    virtual bool IsFocusHeld() const = 0;

    bool isInFocus = false;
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
class AttackSwordFocusedPlayerState : public AttackStancePlayerState<AttackPlayerStateBase> {
public:
    void OnEnter() override;
    void Update() override { UpdateStance(); }
    void FixedUpdate() override { WalkByInputWhileControlled(); }
    void OnExit() override;

private:
    REFLECTED(AttackSwordFocusedPlayerState);

    void StrikeOnDemand() override;
    bool IsFocusHeld() const override;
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

// The bow's states only drive the animator: the shot itself comes from the weapon and the clips' events.
class AttackBowPlayerStateBase : public AttackPlayerStateBase {
protected:
    static constexpr int BOW_ATTACK_LAYER = 12;

    void SetBowLayer(float weight) const;
    void SetBowParameters(bool attackFocus, bool preparing, bool shoot) const;
    // What every bow state undoes on leaving, whatever it set.
    void LeaveBow() const;
    void WalkAndJumpByInput() const;

private:
    REFLECTED(AttackBowPlayerStateBase);
};

// One shot of the bow.
class AttackBowDefaultPlayerState : public AttackBowPlayerStateBase {
public:
    // A shot that never starts ends after this long.
    static constexpr float SHOT_START_TIMEOUT = 1.0f;  // seconds

    bool EnteredByMouse() const { return enteredByMouse; }
    void SetEnteredByMouse(bool value) { enteredByMouse = value; }
    bool IsActive() override { return isShooting; }
    void OnEnter() override;
    void Update() override;
    void FixedUpdate() override;
    void OnExit() override;

private:
    REFLECTED(AttackBowDefaultPlayerState);

    bool IsInShotState() const;

    bool isShooting = false;
    bool hasEnteredShotState = false;
    float timeSinceEnter = 0;
    bool enteredByMouse = false;
};

// The stance in which the player holds the bow drawn, walks slowly and shoots on demand.
class AttackBowFocusedPlayerState : public AttackStancePlayerState<AttackBowPlayerStateBase> {
public:
    // Entered by the mouse, the state listens to the mouse buttons instead of the keys.
    bool EnteredByMouse() const { return enteredByMouse; }
    void SetEnteredByMouse(bool value) { enteredByMouse = value; }
    void OnEnter() override;
    void Update() override { UpdateStance(); }
    void FixedUpdate() override;
    void OnExit() override;

private:
    REFLECTED(AttackBowFocusedPlayerState);

    // A refused shot leaves the string drawn; the next press tries again.
    void StrikeOnDemand() override;
    bool IsShootPressed() const;
    bool IsFocusHeld() const override;

    bool enteredByMouse = false;
};

// Shots one after another while the attack key is held.
class AttackBowAutoPlayerState : public AttackBowPlayerStateBase {
public:
    float movementSpeedMultiplier = 0.5f;
    float walkAnimationSpeed = 0.5f;

    bool IsActive() override { return isHoldingKey; }
    void OnEnter() override;
    void Update() override;
    void FixedUpdate() override { WalkAndJumpByInput(); }
    void OnExit() override;

private:
    REFLECTED(AttackBowAutoPlayerState);

    bool isHoldingKey = false;
};

}  // namespace hollowmere
