#pragma once

#include "engine/animation/StateBehaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class AnimationComponentBase;

// On an animation state that the character plays by itself: the player has no control while it plays.
class CharacterSelfStateMachineBehaviour : public StateBehaviour {
public:
    void OnStateEnter(const Ref<Animator>& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateExit(const Ref<Animator>& animator, const AnimatorStateInfo& state, int layer) override;

private:
    REFLECTED(CharacterSelfStateMachineBehaviour);

    Weak<AnimationComponentBase> animationComponent;
    bool hasAnimationComponent = false;
};

}  // namespace hollowmere
