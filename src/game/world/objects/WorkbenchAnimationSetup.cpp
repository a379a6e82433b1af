/*
 * Makes a workbench animate while a craft is running, by adding a conditional rule to the part's
 * drawer that writes a state number into the animator.
 */
#include "game/world/objects/WorkbenchAnimationSetup.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "game/world/objects/WgoPart.h"
#include "game/world/objects/rules/ConditionalDrawer.h"
#include "game/world/objects/rules/ConditionalDrawerRule.h"
#include "game/world/objects/rules/actions/AnimationActions.h"
#include "game/world/objects/rules/conditions/CraftConditions.h"

namespace hollowmere {

// Builds the rule without attaching it. When the craft status is Started the action writes
// STATE_WORK, otherwise STATE_IDLE.
Ref<ConditionalDrawerRule> WorkbenchAnimationSetup::CreateCraftAnimationRule(const Ref<Animator>& animator) {
    const Ref<CraftStatusCondition> crafting = New<CraftStatusCondition>();
    crafting->expectedStatus = ExpectedCraftStatus::Started;

    const Ref<SetAnimationStateAction> setState = New<SetAnimationStateAction>();
    setState->animator = animator;
    setState->parameterId = std::string(STATE_PARAMETER);
    setState->parameterType = AnimationParamType::Integer;
    setState->stateValueOnTrue = STATE_WORK;
    setState->stateValueOnFalse = STATE_IDLE;

    const Ref<ConditionalDrawerRule> rule = New<ConditionalDrawerRule>();
    rule->condition = crafting;
    rule->actions.Add(setState);
    return rule;
}

// Returns null if either argument is missing, so callers must check the result. An existing drawer
// is reused and keeps its rules, but each call adds one more, so call this once per animator.
Ref<ConditionalDrawer> WorkbenchAnimationSetup::SetupWorkbenchAnimation(const Ref<WgoPart>& wgoPart,
                                                                        const Ref<Animator>& animator) {
    if (!wgoPart || !animator) {
        Log::Error("[WorkbenchAnimationSetup] WgoPart or Animator is null");
        return nullptr;
    }
    Ref<ConditionalDrawer> drawer = wgoPart->GetComponent<ConditionalDrawer>();
    if (!drawer) drawer = wgoPart->GetSceneObject()->AddComponent<ConditionalDrawer>();
    drawer->AddRule(CreateCraftAnimationRule(animator));
    return drawer;
}

// The rule writes an integer, so the name alone is not enough: a float parameter called
// STATE_PARAMETER fails. An animator without a controller fails too.
bool WorkbenchAnimationSetup::ValidateAnimator(const Ref<Animator>& animator) {
    if (!animator || !animator->Controller()) return false;
    return animator->Parameters().Any([](const AnimatorParameter& parameter) {
        return parameter.name == STATE_PARAMETER && parameter.type == AnimatorParameterType::Int;
    });
}

}  // namespace hollowmere
