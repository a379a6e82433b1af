/*
 * Tests an object's hit points for visual rules, either as plain values or as a percentage of the
 * maximum. Both Evaluate methods read the record without null checks, so IsValid has to have
 * passed first. One condition looks at the present value, the other compares it with the value
 * before the last change.
 */
#include "game/fights/agents/HPConditions.h"

#include "engine/reflect/Reflect.h"
#include "game/fights/agents/HPComponent.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/rules/ConditionalDrawerContext.h"

namespace hollowmere {

namespace {

// The cast comes before the division, which would otherwise drop the fraction: 1 of 4 gives 25,
// not 0.
float Percentage(int hp, int maxHp) { return static_cast<float>(hp) / maxHp * 100; }

}  // namespace

REFLECT_ENUM(HPThresholdCrossDirection);

REFLECT(HPConditionBase, ConditionalDrawerConditionBase) {
    FIELD(usePercentage);
    FIELD(targetValue);
}

REFLECT(HPChangedCondition, HPConditionBase) {
    FIELD(comparison);
    FIELD(targetValue2);
}

REFLECT(HPThresholdReachedCondition, HPConditionBase) { FIELD(direction); }

bool HPConditionBase::IsValid(const Ref<ConditionalDrawerContext>& context) {
    if (!ConditionalDrawerConditionBase::IsValid(context)) return false;
    const Ref<WgoData> wgoData = context->GetWgoData();
    return wgoData && wgoData->HpComponent();
}

bool HPChangedCondition::Evaluate(const Ref<ConditionalDrawerContext>& context) {
    const Ref<HPComponent> hitPoints = context->GetWgoData()->HpComponent();
    if (usePercentage) {
        return CompareValues(Percentage(hitPoints->Hp(), hitPoints->MaxHpValue()), comparison, targetValue,
                             targetValue2);
    }
    return CompareValues(hitPoints->Hp(), comparison, Math::ToInt(targetValue), Math::ToInt(targetValue2));
}

bool HPThresholdReachedCondition::Evaluate(const Ref<ConditionalDrawerContext>& context) {
    // PrevHp keeps its value until the next change, so outside an event an old crossing would
    // count again.
    if (!context->IsCalledFromEvent()) return false;

    const Ref<HPComponent> hitPoints = context->GetWgoData()->HpComponent();
    const int maxHp = hitPoints->MaxHpValue();
    if (usePercentage && maxHp < 1) return false;

    const float current = usePercentage ? Percentage(hitPoints->Hp(), maxHp) : hitPoints->Hp();
    const float previous = usePercentage ? Percentage(hitPoints->PrevHp(), maxHp) : hitPoints->PrevHp();
    if (Math::Approximately(current, previous)) return false;

    // The target itself belongs to the far side. With a target of 50, going from 60 to 50 is a
    // fall, and going on from 50 to 40 is not a second one.
    const bool fell = previous > targetValue && current <= targetValue;
    const bool rose = previous < targetValue && current >= targetValue;
    switch (direction) {
        case HPThresholdCrossDirection::Decreasing: return fell;
        case HPThresholdCrossDirection::Increasing: return rose;
        case HPThresholdCrossDirection::Any: return fell || rose;
    }
    return false;
}

}  // namespace hollowmere
