/*
 * Ends a mob's attack and starts its idle sound from animator state changes. Both behaviours find
 * the AnimationComponentBase above the animator and keep it as a weak reference, so a lost one is
 * looked up again on the next call.
 */
#include "game/fights/agents/commands/MobStateBehaviours.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Reflect.h"
#include "game/fights/agents/AttackComponent.h"
#include "game/rendering/animation/AnimationComponentBase.h"

namespace hollowmere {

REFLECT(MobAttackSMB, StateBehaviour) {}
REFLECT(MobWalkIdle, StateBehaviour) {}

void MobAttackSMB::OnStateExit(const Ref<Animator>& animator, const AnimatorStateInfo&, int) {
    if (!animationComponent && animator) animationComponent = animator->GetComponentInParent<AnimationComponentBase>();
    const Ref<AnimationComponentBase> animation = animationComponent;
    if (!animation) return;
    // The search starts at the animation component, so without one the attack component is never
    // looked for.
    if (!attackComponent) attackComponent = animation->GetComponentInParent<AttackComponent>();
    const Ref<AttackComponent> attacks = attackComponent;
    if (attacks && attacks->IsInitialized()) attacks->OnAttackAnimFinished(animation);
}

void MobWalkIdle::OnStateEnter(const Ref<Animator>& animator, const AnimatorStateInfo&, int) {
    if (!animationComponent && animator) animationComponent = animator->GetComponentInParent<AnimationComponentBase>();
    if (const Ref<AnimationComponentBase> animation = animationComponent) animation->StartZombieIdleSound();
}

}  // namespace hollowmere
