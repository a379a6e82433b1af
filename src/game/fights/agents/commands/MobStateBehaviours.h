#pragma once

#include "engine/animation/StateBehaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class AnimationComponentBase;
class AttackComponent;

// On a zombie fighter's attack states: leaving one ends the attack.
class MobAttackSMB : public StateBehaviour {
public:
    void OnStateExit(const Ref<Animator>& animator, const AnimatorStateInfo& state, int layer) override;

private:
    REFLECTED(MobAttackSMB);

    Weak<AnimationComponentBase> animationComponent;
    Weak<AttackComponent> attackComponent;
};

// On a zombie fighter's walk and idle states: it groans now and then.
class MobWalkIdle : public StateBehaviour {
public:
    void OnStateEnter(const Ref<Animator>& animator, const AnimatorStateInfo& state, int layer) override;

private:
    REFLECTED(MobWalkIdle);

    Weak<AnimationComponentBase> animationComponent;
};

}  // namespace hollowmere
