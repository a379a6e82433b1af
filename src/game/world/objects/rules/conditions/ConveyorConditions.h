#pragma once

#include "game/world/objects/rules/ConditionalDrawerConditionBase.h"

namespace hollowmere {

enum class ConveyorConditionType { HasConnectedToDirection = 0, HasNotConnectedToDirection = 1 };
// DrivesTheBelts: the object gives power of its own, a treadwheel with zombies walking it, and the belts have enough.
enum class ConveyorSystemConditionType { HasEnoughPower = 0, DrivesTheBelts = 1 };

// Whether a conveyor element is linked on one side, and optionally whether items come in or go out there.
class ConveyorCondition : public ConditionalDrawerConditionBase {
public:
    ConveyorConditionType conditionType = ConveyorConditionType::HasConnectedToDirection;
    int direction = 0;
    bool requiresInOutFlag = false;
    bool isIn = false;  // with the flag: items come in from that side, else they go out there

    ConditionalEventType EventType() const override { return ConditionalEventType::ConveyorChanged; }
    bool IsValid(const Ref<ConditionalDrawerContext>& context) override;
    bool Evaluate(const Ref<ConditionalDrawerContext>& context) override;
};

class ConveyorSystemCondition : public ConditionalDrawerConditionBase {
public:
    ConveyorSystemConditionType conditionType = ConveyorSystemConditionType::HasEnoughPower;

    ConditionalEventType EventType() const override { return ConditionalEventType::ConveyorSystemChanged; }
    bool Evaluate(const Ref<ConditionalDrawerContext>& context) override;
};

}  // namespace hollowmere
