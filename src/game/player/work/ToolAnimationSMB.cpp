/*
 * Turns the running time of a tool's animation state into start and finish reports for the
 * AnimationComponentBase above the animator. Entering the state finds that component and zeroes
 * both counts, each update compares them with the passes played, and leaving closes a pass still
 * open.
 */
#include "game/player/work/ToolAnimationSMB.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Reflect.h"
#include "game/definitions/ItemType.h"
#include "game/rendering/animation/AnimationComponentBase.h"

namespace hollowmere {

REFLECT(ToolAnimationSMB, StateBehaviour) { FIELD(itemType); }

void ToolAnimationSMB::OnStateEnter(const Ref<Animator>& animator, const AnimatorStateInfo&, int) {
    animationComponent = animator->GetComponentInParent<AnimationComponentBase>();
    hasAnimationComponent = static_cast<bool>(animationComponent);
    startedLoops = 0;
    completedLoops = 0;
}

void ToolAnimationSMB::OnStateUpdate(const Ref<Animator>&, const AnimatorStateInfo& state, int) {
    if (!hasAnimationComponent || !animationComponent) return;
    const int passes = Math::FloorToInt(state.normalizedTime);
    // At time 0.3 passes is 0 and the first start is reported; at 1.1 it is 1, so the second start
    // goes out, then the first finish.
    if (passes >= startedLoops) {
        startedLoops++;
        animationComponent->HandleLoopStarted(this);
    }
    if (completedLoops < passes) {
        completedLoops++;
        animationComponent->HandleLoopFinished(this);
    }
}

void ToolAnimationSMB::OnStateExit(const Ref<Animator>&, const AnimatorStateInfo&, int) {
    // A state left in mid-swing still reports a finish, or whoever waits for that swing would wait
    // on.
    if (hasAnimationComponent && animationComponent && completedLoops < startedLoops) {
        completedLoops++;
        animationComponent->HandleLoopFinished(this);
    }
    animationComponent = {};
    hasAnimationComponent = false;
}

}  // namespace hollowmere
