/*
 * Runs one rule by testing its condition once and passing that single result to its actions in
 * list order, so they cannot disagree within a pass.
 */
#include "game/world/objects/rules/ConditionalDrawerRule.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(ConditionalDrawerRule, Object) {
    FIELD(condition);
    FIELD(actions);
}

ConditionalEventType ConditionalDrawerRule::EventType() const {
    return condition ? condition->EventType() : ConditionalEventType::None;
}

void ConditionalDrawerRule::Evaluate(const Ref<ConditionalDrawerContext>& context) {
    // Validity is asked first because several conditions use the component they test without
    // checking it in Evaluate.
    if (!condition || !condition->IsValid(context)) return;
    const bool conditionMet = condition->Evaluate(context);
    for (const Ref<IConditionalDrawerAction>& action : actions) {
        if (action) action->Execute(context, conditionMet);
    }
}

void ConditionalDrawerRule::Reset(const Ref<ConditionalDrawerContext>& context) {
    // The condition plays no part in a reset, so an invalid one does not hold it back.
    for (const Ref<IConditionalDrawerAction>& action : actions) {
        if (action) action->Reset(context);
    }
}

}  // namespace hollowmere
