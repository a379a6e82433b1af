#pragma once

#include "game/world/objects/rules/ConditionalDrawerConditionBase.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

enum class CaretakerStateConditionType { IsOnStation = 0, IsNotOnStation = 1 };

// Whether a caretaker zombie stands at its station.
class ZombieCaretakerStateCondition : public ConditionalDrawerConditionBase {
public:
    CaretakerStateConditionType conditionType = CaretakerStateConditionType::IsOnStation;

    ConditionalEventType EventType() const override { return ConditionalEventType::CaretakerStateChanged; }
    bool Evaluate(const Ref<ConditionalDrawerContext>& context) override;
};

// Whether a zombie of one role is in one state of that role. The state is a number of the role's enumeration.
class ZombieWorkerStateCondition : public ConditionalDrawerConditionBase {
public:
    ZombieType zombieType = ZombieType::Caretaker;
    int conditionType = 0;
    bool invert = false;

    ConditionalEventType EventType() const override { return ConditionalEventType::ZombieWorkerStateChanged; }
    bool IsValid(const Ref<ConditionalDrawerContext>& context) override;
    bool Evaluate(const Ref<ConditionalDrawerContext>& context) override;

    // The enumeration whose values `conditionType` holds, for tools that show their names; none for roles without
    // a state.
    static const std::type_info* GetStateEnumType(ZombieType zombieType);
};

}  // namespace hollowmere
