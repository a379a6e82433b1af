#pragma once

#include "game/world/objects/rules/ConditionalDrawerConditionBase.h"

namespace hollowmere {

// The base of the conditions on the object's inventory.
class InventoryConditionBase : public ConditionalDrawerConditionBase {
public:
    ConditionalEventType EventType() const override { return ConditionalEventType::ItemsChanged; }
    bool IsValid(const Ref<ConditionalDrawerContext>& context) override;
};

// Compares the count of the first stack of one item, bags included.
class ItemCountCondition : public InventoryConditionBase {
public:
    std::string itemId;
    ComparisonOperator comparison = ComparisonOperator::Less;
    int targetCount = 0;
    int targetCount2 = 0;

    bool IsValid(const Ref<ConditionalDrawerContext>& context) override;
    bool Evaluate(const Ref<ConditionalDrawerContext>& context) override;
};

// Compares the sum of the stacks of a group.
class ItemGroupCountCondition : public InventoryConditionBase {
public:
    std::string itemGroupId;
    ComparisonOperator comparison = ComparisonOperator::Less;
    int targetCount = 0;
    int targetCount2 = 0;

    bool IsValid(const Ref<ConditionalDrawerContext>& context) override;
    bool Evaluate(const Ref<ConditionalDrawerContext>& context) override;
};

// Whether the first stack of a group lies in the given cell; one inside a bag lies in none.
class ItemGroupInventoryIndexCondition : public InventoryConditionBase {
public:
    std::string itemGroupId;
    int expectedIndex = 0;

    bool IsValid(const Ref<ConditionalDrawerContext>& context) override;
    bool Evaluate(const Ref<ConditionalDrawerContext>& context) override;
};

// Compares how many items the inventory holds, as a count or as a percentage of what it could hold.
class TotalItemsCountCondition : public InventoryConditionBase {
public:
    bool usePercentage = false;
    ComparisonOperator comparison = ComparisonOperator::Less;
    float targetValue = 0;
    float targetValue2 = 0;

    bool Evaluate(const Ref<ConditionalDrawerContext>& context) override;
};

}  // namespace hollowmere
