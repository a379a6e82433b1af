#pragma once

#include "game/world/objects/rules/ConditionalDrawerConditionBase.h"

namespace hollowmere {

enum class BuildingModeConditionType { IsActive = 0, IsNotActive = 1 };
enum class TemporaryObjectConditionType { IsTemporary = 0, IsNotTemporary = 1 };
enum class WorkConditionType { IsInWork = 0, IsNotInWork = 1, HasWorker = 2, HasNoWorker = 3 };

// Whether one of the extensions attached to the object is of the given kind.
class AttachedWorkbenchExtensionCondition : public ConditionalDrawerConditionBase {
public:
    std::string extensionWgoId;

    ConditionalEventType EventType() const override { return ConditionalEventType::WorkbenchExtensionChanged; }
    bool IsValid(const Ref<ConditionalDrawerContext>& context) override;
    bool Evaluate(const Ref<ConditionalDrawerContext>& context) override;
};

// Build mode on or off; it needs no record, so it also runs for previews.
class BuildingModeCondition : public ConditionalDrawerConditionBase {
public:
    BuildingModeConditionType conditionType = BuildingModeConditionType::IsActive;

    ConditionalEventType EventType() const override { return ConditionalEventType::BuildingModeChanged; }
    bool IsValid(const Ref<ConditionalDrawerContext>&) override { return true; }
    bool Evaluate(const Ref<ConditionalDrawerContext>& context) override;
};

// Compares one of the object's values, read as a whole number.
class GameResCondition : public ConditionalDrawerConditionBase {
public:
    std::string gameResId;
    ComparisonOperator comparison = ComparisonOperator::Less;
    float targetValue = 0;
    float targetValue2 = 0;

    ConditionalEventType EventType() const override { return ConditionalEventType::GameResChanged; }
    bool IsValid(const Ref<ConditionalDrawerContext>& context) override;
    bool Evaluate(const Ref<ConditionalDrawerContext>& context) override;
};

class InteractableCondition : public ConditionalDrawerConditionBase {
public:
    bool isInteractable = false;

    ConditionalEventType EventType() const override { return ConditionalEventType::InteractableStateChanged; }
    bool Evaluate(const Ref<ConditionalDrawerContext>& context) override;
};

// Whether the object is a preview of build mode. No event changes that, so only full evaluations ask.
class TemporaryObjectCondition : public ConditionalDrawerConditionBase {
public:
    TemporaryObjectConditionType conditionType = TemporaryObjectConditionType::IsTemporary;

    ConditionalEventType EventType() const override { return ConditionalEventType::None; }
    bool Evaluate(const Ref<ConditionalDrawerContext>& context) override;
};

// Whether somebody works the object. A craft that destroys the object is no work.
class WorkCondition : public ConditionalDrawerConditionBase {
public:
    WorkConditionType conditionType = WorkConditionType::IsInWork;

    ConditionalEventType EventType() const override { return ConditionalEventType::WorkStateChanged; }
    bool Evaluate(const Ref<ConditionalDrawerContext>& context) override;
};

}  // namespace hollowmere
