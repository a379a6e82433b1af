#pragma once

#include "engine/animation/StateBehaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class AnimationComponentBase;
enum class ItemType;

// Counts the passes of a tool's animation, so that a stopped work waits for the swing that is under way.
class ToolAnimationSMB : public StateBehaviour {
public:
    ItemType itemType{};  // set on the animation state
    int startedLoops = 0;
    int completedLoops = 0;

    void OnStateEnter(const Ref<Animator>& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(const Ref<Animator>& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateExit(const Ref<Animator>& animator, const AnimatorStateInfo& state, int layer) override;

private:
    REFLECTED(ToolAnimationSMB);

    Weak<AnimationComponentBase> animationComponent;
    bool hasAnimationComponent = false;
};

}  // namespace hollowmere
