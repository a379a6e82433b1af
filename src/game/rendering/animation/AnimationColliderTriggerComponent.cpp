/*
 * Connects a trigger area to an animator: entering it fires one animator trigger and leaving it
 * fires another. OnCreate makes sure that both data objects exist, hands them the component's
 * animator and passes them to the base class, whose callbacks end in TriggerSetAction and
 * TriggerResetAction. The animator is held weakly throughout, so both actions do nothing once it
 * is gone.
 */
#include "game/rendering/animation/AnimationColliderTriggerComponent.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Reflect.h"
#include "game/rendering/animation/EditorAnimatorHelper.h"

namespace hollowmere {

Ref<Animator> AnimationColliderTriggerData::GetAnimator() const { return animator.Get(); }

void AnimationColliderTriggerData::SetAnimator(const Ref<Animator>& value) { animator = value; }

bool AnimationColliderTriggerData::IsSetupCompleted() const { return animator && !trigger.empty(); }

REFLECT(AnimationColliderTriggerData, ColliderTriggerDataBase) { FIELD(trigger); }

REFLECT(AnimationColliderTriggerComponent, ColliderTriggerComponentBase) {
    FIELD(animator);
    FIELD(onEnter);
    FIELD(onExit);
}

void AnimationColliderTriggerData::TriggerSetAction() {
    Log::Message("AnimationColliderTriggerData Trigger:[" + trigger + "] animation");
    if (const Ref<Animator> target = animator) target->SetTrigger(trigger);
}

void AnimationColliderTriggerData::TriggerResetAction() {
    if (const Ref<Animator> target = animator) target->ResetTrigger(trigger);
}

void AnimationColliderTriggerComponent::OnCreate() {
    if (!onEnter) onEnter = New<AnimationColliderTriggerData>();
    if (!onExit) onExit = New<AnimationColliderTriggerData>();
    // The animator is not among the reflected fields of the data, so it is handed over here,
    // before Init receives the two objects.
    onEnter->SetAnimator(animator.Get());
    onExit->SetAnimator(animator.Get());
    Init(onEnter, onExit);
}

void AnimationColliderTriggerComponent::OnCustomInspectorGUI() {
    const Ref<Animator> target = animator.Get();
    if (!target) {
        Log::Error("Animator not set!");
        return;
    }
    EditorAnimatorHelper::ScanAnimator(target->GetSceneObject(), stateNames, triggerNames, paramNames,
                                       AnimatorParameterType::Trigger);
    // The published list is static: the names of the component inspected last replace those of the
    // one before.
    AnimationColliderTriggerData::PublishTriggers(triggerNames);
}

}  // namespace hollowmere
