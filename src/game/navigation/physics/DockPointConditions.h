#pragma once

#include "game/world/objects/rules/ConditionalDrawerConditionBase.h"

namespace hollowmere {

enum class ExpectedDockPointStatus { IsAnyOccupied = 0 };

// Whether somebody stands at a dock point of the object's main part.
class DockPointStatusChangedCondition : public ConditionalDrawerConditionBase {
public:
    ExpectedDockPointStatus expectedStatus = ExpectedDockPointStatus::IsAnyOccupied;
    bool eventOnly = false;  // false during the evaluation of all rules; only an occupancy event can make it true

    ConditionalEventType EventType() const override { return ConditionalEventType::DockPointStatusChanged; }
    bool IsValid(const Ref<ConditionalDrawerContext>& context) override;
    bool Evaluate(const Ref<ConditionalDrawerContext>& context) override;
};

// Whether the object stands at a dock point of an object of the given definition.
class TakenDockPointChangedCondition : public ConditionalDrawerConditionBase {
public:
    std::string takenDockPointParentWgoId;
    bool eventOnly = false;

    ConditionalEventType EventType() const override { return ConditionalEventType::TakenDockPointChanged; }
    bool IsValid(const Ref<ConditionalDrawerContext>& context) override;
    bool Evaluate(const Ref<ConditionalDrawerContext>& context) override;
};

}  // namespace hollowmere
