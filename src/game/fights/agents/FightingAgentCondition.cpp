/*
 * Tells a rule whether an object's fighting agent is active, or inactive when set to the opposite,
 * and logs each answer.
 */
#include "game/fights/agents/FightingAgentCondition.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "game/world/objects/rules/ConditionalDrawerContext.h"

namespace hollowmere {

REFLECT_ENUM(FightingAgentConditionType);

REFLECT(FightingAgentCondition, ConditionalDrawerConditionBase) { FIELD(conditionType); }

bool FightingAgentCondition::Evaluate(const Ref<ConditionalDrawerContext>& context) {
    const bool result = Holds(context);
    Log::Message("Evaluate FightingAgentCondition [{0}]", result);
    return result;
}

bool FightingAgentCondition::Holds(const Ref<ConditionalDrawerContext>& context) const {
    switch (conditionType) {
        case FightingAgentConditionType::IsActive: return context->IsFightingAgentActive();
        case FightingAgentConditionType::IsNotActive: return !context->IsFightingAgentActive();
    }
    // Reached when the stored number matches neither named value; such a condition does not hold.
    return false;
}

}  // namespace hollowmere
