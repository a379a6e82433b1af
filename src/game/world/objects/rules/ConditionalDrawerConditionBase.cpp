/*
 * Gives conditions their shared checks: whether a context has a record to look at, and how a
 * number compares with one or two targets. Both CompareValues overloads decide equality in their
 * own way and leave the operator to one template.
 */
#include "game/world/objects/rules/ConditionalDrawerConditionBase.h"

#include <cmath>
#include <limits>

#include "engine/reflect/Reflect.h"
#include "game/world/objects/rules/ConditionalDrawerContext.h"

namespace hollowmere {

REFLECT_ENUM(ComparisonOperator);

REFLECT(ConditionalDrawerConditionBase, Object) {}

namespace {

// Equal within a millionth of the larger magnitude, and never closer than a few of the smallest floats.
bool NearlyEqual(float value, float target) {
    // The floor matters at zero: for 0 against 0 the relative part is 0, and the strict `<` below
    // would fail. For 1000 the tolerance is about 0.001, so 1000.0005 counts as equal and 1000.002
    // does not.
    const float tolerance =
        std::max(0.000001f * std::max(std::abs(value), std::abs(target)), 8 * std::numeric_limits<float>::denorm_min());
    return std::abs(target - value) < tolerance;
}

template <class Number>
bool Compare(Number value, ComparisonOperator op, Number target, Number target2, bool areEqual) {
    // Only Equal uses the caller's answer; the other operators compare exactly. `target2` is the
    // upper bound and matters only to the Between kinds: with 2 and 5, BetweenExcludeLeft accepts
    // 5 but not 2.
    switch (op) {
        case ComparisonOperator::Less: return value < target;
        case ComparisonOperator::LessOrEqual: return value <= target;
        case ComparisonOperator::Equal: return areEqual;
        case ComparisonOperator::GreaterOrEqual: return value >= target;
        case ComparisonOperator::Greater: return value > target;
        case ComparisonOperator::Between: return target <= value && value <= target2;
        case ComparisonOperator::BetweenExcludeLeft: return target < value && value <= target2;
        case ComparisonOperator::BetweenExcludeRight: return target <= value && value < target2;
        case ComparisonOperator::BetweenExcludeBoth: return target < value && value < target2;
    }
    return false;
}

}  // namespace

bool ConditionalDrawerConditionBase::IsValid(const Ref<ConditionalDrawerContext>& context) {
    return context && context->GetWgoData();
}

bool ConditionalDrawerConditionBase::CompareValues(float value, ComparisonOperator op, float target, float target2) {
    return Compare(value, op, target, target2, NearlyEqual(value, target));
}

bool ConditionalDrawerConditionBase::CompareValues(int value, ComparisonOperator op, int target, int target2) {
    return Compare(value, op, target, target2, value == target);
}

}  // namespace hollowmere
