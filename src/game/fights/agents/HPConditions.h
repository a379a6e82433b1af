#pragma once

#include "game/world/objects/rules/ConditionalDrawerConditionBase.h"

namespace hollowmere {

// A visual rule's test of the hit points of its object.
class HPConditionBase : public ConditionalDrawerConditionBase {
public:
    bool usePercentage = false;
    float targetValue = 0;

    ConditionalEventType EventType() const override { return ConditionalEventType::HPChanged; }
    bool IsValid(const Ref<ConditionalDrawerContext>& context) override;
};

// Holds for as long as the comparison does.
class HPChangedCondition : public HPConditionBase {
public:
    ComparisonOperator comparison = ComparisonOperator::Less;
    float targetValue2 = 0;

    bool Evaluate(const Ref<ConditionalDrawerContext>& context) override;
};

enum class HPThresholdCrossDirection { Decreasing, Increasing, Any };

// Holds only for the change that reaches or passes the target.
class HPThresholdReachedCondition : public HPConditionBase {
public:
    HPThresholdCrossDirection direction = HPThresholdCrossDirection::Decreasing;

    bool Evaluate(const Ref<ConditionalDrawerContext>& context) override;
};

}  // namespace hollowmere
