#pragma once

#include "engine/animation/StateBehaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class AnimationComponentBase;
class AttackComponent;

// On the player's attack states: they tell the attack component when a swing is over.
class AttackSMB : public StateBehaviour {
public:
    void OnStateEnter(const Ref<Animator>& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(const Ref<Animator>& animator, const AnimatorStateInfo& state, int layer) override;

protected:
    // Looked for once, among the animator's parents.
    Ref<AnimationComponentBase> FindAnimationComponent(const Ref<Animator>& animator);
    // The attack component of the player whose animation this is; none for anyone else.
    Ref<AttackComponent> FindPlayersAttackComponent();

    Weak<AnimationComponentBase> animationComponent;
    Weak<AttackComponent> attackComponent;
    bool wasInterrupted = false;  // the layer was blending into another state

private:
    REFLECTED(AttackSMB);
};

// Back in the attack idle: the attack is over, unless the player holds a focused stance.
class AttackIdleSMB : public AttackSMB {
public:
    void OnStateEnter(const Ref<Animator>& animator, const AnimatorStateInfo& state, int layer) override;

private:
    REFLECTED(AttackIdleSMB);
};

// Between two swings: in continuous melee the attack ends here.
class AttackWaitSMB : public AttackSMB {
public:
    void OnStateEnter(const Ref<Animator>& animator, const AnimatorStateInfo& state, int layer) override;

private:
    REFLECTED(AttackWaitSMB);
};

class AttackWalkSMB : public StateBehaviour {
public:
    void OnStateUpdate(const Ref<Animator>& animator, const AnimatorStateInfo& state, int layer) override;

private:
    REFLECTED(AttackWalkSMB);

    bool wasInterrupted = false;
};

// On a bow's shot: once the shot is left, the animator no longer asks for one.
class BowShootSMB : public StateBehaviour {
public:
    void OnStateExit(const Ref<Animator>& animator, const AnimatorStateInfo& state, int layer) override;

private:
    REFLECTED(BowShootSMB);
};

}  // namespace hollowmere
