#pragma once

#include "game/world/objects/rules/ConditionalDrawerConditionBase.h"

namespace hollowmere {

enum class FightingAgentConditionType { IsActive = 0, IsNotActive = 1 };

// Whether the object fights: its rules are looked at again once its fighting agent is set up.
class FightingAgentCondition : public ConditionalDrawerConditionBase {
public:
    FightingAgentConditionType conditionType = FightingAgentConditionType::IsActive;

    ConditionalEventType EventType() const override { return ConditionalEventType::FightingAgentChanged; }
    bool Evaluate(const Ref<ConditionalDrawerContext>& context) override;

private:
    bool Holds(const Ref<ConditionalDrawerContext>& context) const;
};

}  // namespace hollowmere
