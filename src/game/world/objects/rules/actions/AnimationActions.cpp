/*
 * Turns a condition's result into an animator parameter or a character skin. Both actions look up
 * their target again on each call, so a target that appears, stops or goes away between passes is
 * handled at the next one. Execute picks between the true and the false value, while Reset applies
 * a fixed default without asking the condition.
 */
#include "game/world/objects/rules/actions/AnimationActions.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Reflect.h"
#include "game/rendering/animation/AnimationComponent.h"
#include "game/world/objects/WgoPart.h"
#include "game/world/objects/rules/ConditionalDrawerContext.h"

namespace hollowmere {

REFLECT_ENUM(AnimationParamType);

REFLECT(SetAnimationStateAction, ConditionalDrawerActionBase) {
    FIELD(animator);
    FIELD(parameterId);
    FIELD(parameterType);
    FIELD(stateValueOnTrue);
    FIELD(stateValueOnFalse);
    FIELD(skipOnConditionNotMet);
}

REFLECT(SetSkinAction, ConditionalDrawerActionBase) {
    FIELD(skinOnTrue);
    FIELD(skinOnFalse);
    FIELD(isOnTrueDefault);
}

Ref<Animator> SetAnimationStateAction::DrivableAnimator() const {
    const Ref<Animator> driven = animator;
    // A stopped animator is left alone, so a result that arrives meanwhile is not stored for
    // later; the parameter changes at the next Execute or Reset that finds the animator running.
    if (!driven || !driven->IsActiveAndEnabled() || !driven->Controller() || parameterId.empty()) return nullptr;
    return driven;
}

void SetAnimationStateAction::Execute(const Ref<ConditionalDrawerContext>&, bool conditionMet) {
    const Ref<Animator> driven = DrivableAnimator();
    // With skipOnConditionNotMet a false result leaves the parameter as it is. With 3 as the true
    // value, a true result followed by a false one keeps 3 until Reset.
    if (!driven || (!conditionMet && skipOnConditionNotMet)) return;
    switch (parameterType) {
        case AnimationParamType::Integer:
            driven->SetInteger(parameterId, conditionMet ? stateValueOnTrue : stateValueOnFalse);
            break;
        // The two state values are ignored for a Bool parameter, which takes the result itself.
        case AnimationParamType::Bool: driven->SetBool(parameterId, conditionMet); break;
    }
}

void SetAnimationStateAction::Reset(const Ref<ConditionalDrawerContext>&) {
    const Ref<Animator> driven = DrivableAnimator();
    if (!driven) return;
    switch (parameterType) {
        // Reset ignores skipOnConditionNotMet, so it also brings back a parameter that false
        // results leave untouched.
        case AnimationParamType::Integer: driven->SetInteger(parameterId, stateValueOnFalse); break;
        case AnimationParamType::Bool: driven->SetBool(parameterId, false); break;
    }
}

// The part's own animation component when it draws a character, else the first running one below the part.
Ref<AnimationComponent> SetSkinAction::FindAnimationComponent(const Ref<ConditionalDrawerContext>& context) {
    const Ref<WgoPart> part = context ? context->GetWgoPart() : nullptr;
    if (!part) return nullptr;
    if (const Ref<AnimationComponentBase> own = part->AnimationComponent()) return As<AnimationComponent>(own);
    for (const Ref<AnimationComponent>& found : part->GetComponentsInChildren<AnimationComponent>()) {
        // Components that are switched off are passed over, so the skin goes to one that is
        // running.
        if (found->IsActiveAndEnabled()) return found;
    }
    return nullptr;
}

void SetSkinAction::Execute(const Ref<ConditionalDrawerContext>& context, bool conditionMet) {
    const Ref<AnimationComponent> animation = FindAnimationComponent(context);
    if (!animation) {
        Log::Error("AnimationComponent not found on WGO");
        return;
    }
    animation->ChangeSkinPreset(conditionMet ? skinOnTrue : skinOnFalse);
}

void SetSkinAction::Reset(const Ref<ConditionalDrawerContext>& context) {
    // Unlike Execute, a missing component is passed over here without an error in the log.
    if (const Ref<AnimationComponent> animation = FindAnimationComponent(context)) {
        animation->ChangeSkinPreset(isOnTrueDefault ? skinOnTrue : skinOnFalse);
    }
}

}  // namespace hollowmere
