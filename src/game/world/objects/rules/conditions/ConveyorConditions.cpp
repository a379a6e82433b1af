/*
 * Tests the belts at two levels: the links of one conveyor element, and the power of the whole
 * conveyor system. The first needs a conveyor component on the part's record and is invalid
 * without it, while the second can be asked of any object with a record.
 */
#include "game/world/objects/rules/conditions/ConveyorConditions.h"

#include "engine/reflect/Reflect.h"
#include "game/conveyors/ConveyorSystem.h"
#include "game/conveyors/components/ConveyorComponent.h"
#include "game/gameflow/MainGame.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/rules/ConditionalDrawerContext.h"

namespace hollowmere {

REFLECT_ENUM(ConveyorConditionType);
REFLECT_ENUM(ConveyorSystemConditionType);

REFLECT(ConveyorCondition, ConditionalDrawerConditionBase) {
    FIELD(conditionType);
    FIELD(direction);
    FIELD(requiresInOutFlag);
    FIELD(isIn);
}

REFLECT(ConveyorSystemCondition, ConditionalDrawerConditionBase) { FIELD(conditionType); }

// Evaluate uses the component without a check and relies on this test having passed.
bool ConveyorCondition::IsValid(const Ref<ConditionalDrawerContext>& context) {
    return ConditionalDrawerConditionBase::IsValid(context) && context->GetConveyorComponent();
}

bool ConveyorCondition::Evaluate(const Ref<ConditionalDrawerContext>& context) {
    const Ref<ConveyorComponent> conveyor = context->GetConveyorComponent();
    const Direction side = static_cast<Direction>(direction);
    bool isConnected = conveyor->occupiedConnectorsDirections.Contains(side);
    // The flag narrows what counts as connected. A side that is occupied but has no parents, with
    // isIn set, ends as not connected, so HasNotConnectedToDirection is then true.
    if (isConnected && requiresInOutFlag) {
        isConnected = isIn ? conveyor->HasParentsInDirection(side) : conveyor->HasChildsInDirection(side);
    }
    switch (conditionType) {
        case ConveyorConditionType::HasConnectedToDirection: return isConnected;
        case ConveyorConditionType::HasNotConnectedToDirection: return !isConnected;
    }
    return false;
}

bool ConveyorSystemCondition::Evaluate(const Ref<ConditionalDrawerContext>& context) {
    const Ref<MainGame> game = MainGame::Instance();
    const Ref<ConveyorSystem> conveyors = game ? game->conveyorSystem : nullptr;
    // Enough power is required by both condition types, so a source that gives power still fails
    // while the system is short of it.
    if (!conveyors || !conveyors->HasEnoughPower()) return false;
    switch (conditionType) {
        case ConveyorSystemConditionType::HasEnoughPower: return true;
        case ConveyorSystemConditionType::DrivesTheBelts: {
            const Ref<WgoData> source = context ? context->GetWgoData() : nullptr;
            // The record's quality serves as the measure of its own power; zero means it drives
            // nothing.
            return source && source->Quality() > 0;
        }
    }
    return false;
}

}  // namespace hollowmere
