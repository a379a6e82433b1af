#include "game/fights/agents/commands/MobCommandGoTo.h"

#include "engine/reflect/Reflect.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/commands/GoToDestinationModifier.h"

namespace hollowmere {

REFLECT(MobCommandGoTo, MobCommand) {}
REFLECT(GoToDestinationModifier, Object) {}
REFLECT(CombatEntityDestinationModifier, GoToDestinationModifier) {}
REFLECT(ControlPointDestinationModifier, GoToDestinationModifier) {}
REFLECT(SpearDestinationModifier, GoToDestinationModifier) {}

Ref<MobCommandGoTo> MobCommandGoTo::WithCustomTargetDestinationOffset(float offset) {
    destinationCompletionOffset = offset;
    return this;
}

Ref<MobCommandGoTo> MobCommandGoTo::WithCustomActionOnDestReached(Callback<> arrivalAction) {
    action = std::move(arrivalAction);
    return this;
}

Ref<MobCommandGoTo> MobCommandGoTo::WithCustomStopCondition(Callback<bool()> condition, float customUpdateTime,
                                                            float initialCounter) {
    if (!customStopCondition) {
        customStopCondition = std::move(condition);
        customConditionUpdateTime = customUpdateTime;
        customConditionUpdateAccumulatedTime = Math::Clamp(initialCounter, 0.0f, Math::Max(customUpdateTime, 0.0f));
        return this;
    }
    // Both conditions stop the walk: the earlier one is asked first.
    Callback<bool()> earlier = std::move(customStopCondition);
    customStopCondition = {Unowned, [earlier, condition] { return earlier() || condition(); }};
    if (customUpdateTime > 0) {
        const bool keepOld = customConditionUpdateTime > 0 && customConditionUpdateTime < customUpdateTime;
        if (!keepOld) customConditionUpdateTime = customUpdateTime;
    }
    return this;
}

Ref<Wgo> GoToDestinationModifier::GetWgo() const {
    const Ref<FightingAgent> agent = Agent;
    return agent ? agent->GetWgo() : nullptr;
}

void GoToDestinationModifier::Init(const Ref<FightingAgent>& agent) { Agent = agent; }

}  // namespace hollowmere
