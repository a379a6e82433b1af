#pragma once

#include "game/world/objects/rules/ConditionalDrawerConditionBase.h"

namespace hollowmere {

class CraftComponent;
class WgoData;

enum class ExpectedCraftStatus { Started = 0, Finished = 1, ReadyToFinishAutoCraft = 2 };
enum class ExpectedParentCraftStatus { Started = 0 };

// The base of the conditions that need the object's craft component.
class CraftConditionBase : public ConditionalDrawerConditionBase {
public:
    bool IsValid(const Ref<ConditionalDrawerContext>& context) override;
};

// Compares how far the current craft has come, from 0 to 1.
class CraftProgressCondition : public CraftConditionBase {
public:
    ComparisonOperator comparison = ComparisonOperator::Less;
    float targetProgress = 0;
    float targetProgress2 = 0;

    ConditionalEventType EventType() const override { return ConditionalEventType::CraftProgressChanged; }
    bool Evaluate(const Ref<ConditionalDrawerContext>& context) override;
};

// The state of the object's own craft. A craft that destroys the object counts as none.
class CraftStatusCondition : public CraftConditionBase {
public:
    ExpectedCraftStatus expectedStatus = ExpectedCraftStatus::Started;
    bool eventOnly = false;  // false in a full evaluation, such as the one when the part appears

    ConditionalEventType EventType() const override { return ConditionalEventType::CraftStatusChanged; }
    bool Evaluate(const Ref<ConditionalDrawerContext>& context) override;
};

// Whether a workbench that this object extends is crafting.
class ParentCraftStatusCondition : public CraftConditionBase {
public:
    ExpectedParentCraftStatus expectedStatus = ExpectedParentCraftStatus::Started;
    bool eventOnly = false;

    ConditionalEventType EventType() const override { return ConditionalEventType::CraftStatusChanged; }
    bool Evaluate(const Ref<ConditionalDrawerContext>& context) override;
};

// Whether somebody works the first workbench that this object extends.
class ParentWorkStatusCondition : public ConditionalDrawerConditionBase {
public:
    ConditionalEventType EventType() const override { return ConditionalEventType::ParentWorkCondition; }
    bool Evaluate(const Ref<ConditionalDrawerContext>& context) override;

    static bool IsParentInWork(const Ref<WgoData>& parent);
};

}  // namespace hollowmere
