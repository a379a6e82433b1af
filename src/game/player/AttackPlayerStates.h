#pragma once

#include "game/foundation/Direction.h"
#include "game/player/SSM.h"

namespace hollowmere {

// The attack states hold the control only while their attack runs. Until the attacks themselves are built, a state
// that is forced hands the control straight back to the free state.
class AttackPlayerStateBase : public SSMState {
public:
    bool IsActive() override { return false; }

private:
    REFLECTED(AttackPlayerStateBase);
};

// A sword attack that stops the player.
class AttackSwordPlayerState : public AttackPlayerStateBase {
    REFLECTED(AttackSwordPlayerState);
};
// A sword attack while walking on.
class AttackSwordDefaultPlayerState : public AttackPlayerStateBase {
    REFLECTED(AttackSwordDefaultPlayerState);
};
// The stance in which the player holds the sword ready and walks slowly.
class AttackSwordFocusedPlayerState : public AttackPlayerStateBase {
public:
    Direction focusedDirection = Direction::None;  // where the held blow will go

private:
    REFLECTED(AttackSwordFocusedPlayerState);
};
// Sword attacks one after another while the key is held.
class AttackSwordContinuousPlayerState : public AttackPlayerStateBase {
    REFLECTED(AttackSwordContinuousPlayerState);
};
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
// A thrust of the spear; made, but not among the player's states.
class AttackSpearPlayerState : public AttackPlayerStateBase {
    REFLECTED(AttackSpearPlayerState);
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
