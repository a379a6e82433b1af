/*
 * Passes a timeline's state, direction and float values on to a character's animation component
 * and its animator. The component is held weakly and found on demand by Component(); the const
 * getters use only what has been found already. When nothing is found, setters do nothing and
 * getters return a default.
 */
#include "game/rendering/timeline/TimelineAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Reflect.h"
#include "game/rendering/animation/AnimationComponentBase.h"

namespace hollowmere {

REFLECT(TimelineAnimator, Behaviour) { FIELD(animationComponent); }

void TimelineAnimator::FindComponents() {
    Ref<AnimationComponentBase> found = GetComponent<AnimationComponentBase>();
    // The object itself comes first; the search below it includes inactive children.
    if (!found) found = GetComponentInChildren<AnimationComponentBase>(Inactive::Include);
    animationComponent = found;
}

Ref<AnimationComponentBase> TimelineAnimator::Component() {
    // Searches again on every call for as long as no component is found, or after the old one was
    // destroyed.
    if (!animationComponent) FindComponents();
    return animationComponent.Get();
}

Ref<Animator> TimelineAnimator::GetAnimator() const {
    const Ref<AnimationComponentBase> component = animationComponent.Get();
    return component ? component->GetAnimator() : nullptr;
}

void TimelineAnimator::SetAnimationState(AnimationState state) {
    const Ref<AnimationComponentBase> component = Component();
    // Skips the call when the state is already set, so a track may repeat it each frame.
    if (component && component->GetState() != state) component->SetState(state);
}

AnimationState TimelineAnimator::GetState() {
    const Ref<AnimationComponentBase> component = Component();
    return component ? component->GetState() : AnimationState::Idle;
}

void TimelineAnimator::SetDirection(Direction direction) {
    if (const Ref<AnimationComponentBase> component = Component()) component->SetDirection(direction);
}

float TimelineAnimator::GetDirectionAngle() const {
    const Ref<Animator> animator = GetAnimator();
    return animator ? animator->GetFloat(AnimationComponentBase::MOVEMENT_ANIM_DIRECTION_ID) : 0;
}

void TimelineAnimator::SetDirectionAngle(float angle) {
    if (const Ref<Animator> animator = GetAnimator())
        animator->SetFloat(AnimationComponentBase::MOVEMENT_ANIM_DIRECTION_ID, angle);
}

void TimelineAnimator::SetAnimatorFloat(std::string_view name, float value) {
    // Called for its lookup alone, since GetAnimator does not search.
    Component();
    const Ref<Animator> animator = GetAnimator();
    if (animator && animator->GetFloat(name) != value) animator->SetFloat(name, value);
}

float TimelineAnimator::GetAnimatorFloat(std::string_view name) const {
    const Ref<Animator> animator = GetAnimator();
    return animator ? animator->GetFloat(name) : 0;
}

// Ignores the time step and just makes sure the component has been looked up.
void TimelineAnimator::UpdateAnimator(float) { Component(); }

}  // namespace hollowmere
