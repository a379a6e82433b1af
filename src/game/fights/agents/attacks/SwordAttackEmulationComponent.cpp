/*
 * Raises the sword layers of an animator, fires the attack trigger and waits frame by frame until
 * the swing has played, then calls back. The isAttacking flag spans that whole wait and keeps two
 * swings from overlapping. The loop is built on the single swing: it requests one, polls a flag
 * that the callback sets, pauses and starts over.
 */
#include "game/fights/agents/attacks/SwordAttackEmulationComponent.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/tasks/Waits.h"
#include "game/fights/agents/AttackComponent.h"
#include "game/rendering/animation/AnimationComponent.h"
#include "game/rendering/animation/AnimationComponentBase.h"

namespace hollowmere {

namespace {

constexpr int SWORD_ATTACK_LAYER = static_cast<int>(AnimationComponent::Layers::SwordAttack);
constexpr int ARMOR_WITH_SWORD_LAYER = static_cast<int>(AnimationComponent::Layers::ArmorWithSword);

}  // namespace

REFLECT(SwordAttackEmulationComponent, Behaviour) {
    FIELD(attackComponent);
    FIELD(animationComponent);
    FIELD(testLoopDelay);
}

void SwordAttackEmulationComponent::Init(const Ref<AttackComponent>& attack,
                                         const Ref<AnimationComponentBase>& animation) {
    attackComponent = attack;
    animationComponent = animation;
}

void SwordAttackEmulationComponent::PerformAttack() { PerformAttack(Callback<>{}); }

void SwordAttackEmulationComponent::PerformAttack(Callback<> onFinished) {
    if (isAttacking) return;
    isAttacking = true;
    const Ref<AnimationComponentBase> animation = animationComponent;
    const Ref<Animator> animator = animation ? animation->GetAnimator() : nullptr;
    if (!animator) {
        // The flag falls before the callback runs, so a callback may itself ask for another swing.
        isAttacking = false;
        if (onFinished) onFinished();
        return;
    }
    animator->SetLayerWeight(SWORD_ATTACK_LAYER, 1);
    animator->SetLayerWeight(ARMOR_WITH_SWORD_LAYER, 1);
    // Advanced by nothing, so that the weights count before the trigger is read.
    animator->Update(0);
    animator->SetTrigger(ATTACK_TRIGGER);
    StartRoutine(WaitForSwing(std::move(onFinished)));
}

// The swing is over once its layer has gone into the swing and played it nearly to its end; each step has a limit.
Routine SwordAttackEmulationComponent::WaitForSwing(Callback<> onFinished) {
    const Ref<AnimationComponentBase> animation = animationComponent;
    const Ref<Animator> animator = animation ? animation->GetAnimator() : nullptr;
    float waited = 0;
    // The trigger does not show as a transition at once, so this waits for one to begin; the limit
    // of 0.5 seconds lets the routine go on if none does.
    while (animator && !animator->IsInTransition(SWORD_ATTACK_LAYER) && waited < WAIT_FOR_TRANSITION) {
        co_await NextFrame();
        waited += Time::DeltaTime();
    }
    waited = 0;
    while (animator && animator->IsInTransition(SWORD_ATTACK_LAYER) && waited < WAIT_IN_TRANSITION) {
        co_await NextFrame();
        waited += Time::DeltaTime();
    }
    waited = 0;
    // Read only after the transition, when the layer has gone into the swing. The time is a share
    // of the clip, so a clip of 2 seconds counts as over at 1.9.
    while (animator && animator->GetCurrentStateInfo(SWORD_ATTACK_LAYER).normalizedTime < SWING_OVER &&
           waited < WAIT_FOR_SWING) {
        co_await NextFrame();
        waited += Time::DeltaTime();
    }
    isAttacking = false;
    if (animator) animator->SetLayerWeight(SWORD_ATTACK_LAYER, 0);
    if (onFinished) onFinished();
}

void SwordAttackEmulationComponent::StartLoop() { StartLoop(testLoopDelay); }

void SwordAttackEmulationComponent::StartLoop(float delay) {
    // A loop already running is stopped first, so that two loops never wait on the same
    // loopSwingDone flag.
    StopRoutine(loopRoutine);
    loopRoutine = StartRoutine(AttackLoop(delay));
}

Routine SwordAttackEmulationComponent::AttackLoop(float delay) {
    while (true) {
        // Lowered before the swing is requested, because without an animator PerformAttack calls
        // back before it returns; lowering it afterwards would wipe out that signal and leave the
        // loop waiting.
        loopSwingDone = false;
        PerformAttack({this, &SwordAttackEmulationComponent::OnLoopSwingDone});
        while (!loopSwingDone) co_await NextFrame();
        Log::Message("AttackLoopRoutine: done");
        if (delay > 0) co_await Seconds(delay);
    }
}

void SwordAttackEmulationComponent::StopLoop() {
    StopRoutine(loopRoutine);
    loopRoutine = {};
    isAttacking = false;
}

}  // namespace hollowmere
