/*
 * Tests the state of zombies for the conditional drawer. One condition asks the context whether
 * the caretaker is on its station; the other compares a zombie's state, as a number, with a
 * configured one. Because each role has its own state enumeration, that number means something
 * only together with the configured role, and a zombie of a different role never matches.
 */
#include "game/world/objects/rules/conditions/ZombieConditions.h"

#include "engine/reflect/Reflect.h"
#include "game/world/objects/rules/ConditionalDrawerContext.h"

namespace hollowmere {

REFLECT_ENUM(CaretakerStateConditionType);

REFLECT(ZombieCaretakerStateCondition, ConditionalDrawerConditionBase) { FIELD(conditionType); }

REFLECT(ZombieWorkerStateCondition, ConditionalDrawerConditionBase) {
    FIELD(zombieType);
    FIELD(conditionType);
    FIELD(invert);
}

namespace {

// The zombie's state in its role, as a number; none for roles without states.
std::optional<int> RoleState(const ZombieWgoData& zombie, ZombieType zombieType) {
    // The roles use different enumerations, so the states are cast to int to share one return
    // type. The same number stands for unrelated states in two roles, so never compare results
    // across roles.
    switch (zombieType) {
        case ZombieType::Caretaker: return static_cast<int>(zombie.CaretakerState());
        case ZombieType::Gardener: return static_cast<int>(zombie.GardenerState());
        case ZombieType::ConveyorTransporter: return static_cast<int>(zombie.ConveyorTransporterState());
        case ZombieType::Quarryman: return static_cast<int>(zombie.QuarrymanState());
        default: return std::nullopt;
    }
}

}  // namespace

bool ZombieCaretakerStateCondition::Evaluate(const Ref<ConditionalDrawerContext>& context) {
    switch (conditionType) {
        case CaretakerStateConditionType::IsOnStation: return context->IsZombieCareTakerOnStation();
        case CaretakerStateConditionType::IsNotOnStation: return !context->IsZombieCareTakerOnStation();
    }
    return false;
}

bool ZombieWorkerStateCondition::IsValid(const Ref<ConditionalDrawerContext>& context) {
    if (!ConditionalDrawerConditionBase::IsValid(context)) return false;
    const Ref<ZombieWgoData> zombie = context->GetZombieWgoData();
    return zombie && zombie->GetZombieType() == zombieType;
}

bool ZombieWorkerStateCondition::Evaluate(const Ref<ConditionalDrawerContext>& context) {
    const Ref<ZombieWgoData> zombie = context->GetZombieWgoData();
    // A missing zombie or another role fails here, before `invert` is applied; otherwise an
    // inverted condition would hold for every zombie of the wrong role.
    if (!zombie || zombie->GetZombieType() != zombieType) return false;
    const std::optional<int> state = RoleState(*zombie, zombieType);
    // `invert` flips only a state that is known. With conditionType 2 and invert set, state 2
    // gives false and state 1 gives true, while a role without states still gives false.
    return state && (*state == conditionType) != invert;
}

const std::type_info* ZombieWorkerStateCondition::GetStateEnumType(ZombieType zombieType) {
    // Keep these roles in step with RoleState: a role listed in only one of the two would offer
    // names for a state that is never read, or a state without names.
    switch (zombieType) {
        case ZombieType::Caretaker: return &typeid(ZombieCaretakerState);
        case ZombieType::Gardener: return &typeid(ZombieGardenerState);
        case ZombieType::ConveyorTransporter: return &typeid(ZombieConveyorTransporterState);
        case ZombieType::Quarryman: return &typeid(ZombieQuarrymanState);
        default: return nullptr;
    }
}

}  // namespace hollowmere
