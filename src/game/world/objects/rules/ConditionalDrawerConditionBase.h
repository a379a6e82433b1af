#pragma once

#include "game/world/objects/rules/IConditionalDrawerCondition.h"

namespace hollowmere {

enum class ComparisonOperator {
    Less,
    LessOrEqual,
    Equal,
    GreaterOrEqual,
    Greater,
    Between,
    BetweenExcludeLeft,
    BetweenExcludeRight,
    BetweenExcludeBoth,
};

// The base of the conditions: valid while the part leads to a view and the view to a record.
class ConditionalDrawerConditionBase : public Object, public IConditionalDrawerCondition {
public:
    bool IsValid(const Ref<ConditionalDrawerContext>& context) override;

    // The second target is the upper end of the ranges, read only by them.
    static bool CompareValues(float value, ComparisonOperator op, float target, float target2);
    static bool CompareValues(int value, ComparisonOperator op, int target, int target2);
};

}  // namespace hollowmere
