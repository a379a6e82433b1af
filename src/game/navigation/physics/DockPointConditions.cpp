/*
 * Two drawer conditions about dock points: one asks whether an object's own docks are occupied,
 * the other whether the object has taken a dock of a particular parent. Each pairs IsValid, which
 * checks the data needed, with Evaluate, which uses that data unchecked. With eventOnly set, both
 * are false outside an event call.
 */
#include "game/navigation/physics/DockPointConditions.h"

#include "engine/reflect/Reflect.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/physics/DockPointData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/rules/ConditionalDrawerContext.h"

namespace hollowmere {

REFLECT_ENUM(ExpectedDockPointStatus);

REFLECT(DockPointStatusChangedCondition, ConditionalDrawerConditionBase) {
    FIELD(expectedStatus);
    FIELD(eventOnly);
}

REFLECT(TakenDockPointChangedCondition, ConditionalDrawerConditionBase) {
    FIELD(takenDockPointParentWgoId);
    FIELD(eventOnly);
}

bool DockPointStatusChangedCondition::IsValid(const Ref<ConditionalDrawerContext>& context) {
    return ConditionalDrawerConditionBase::IsValid(context) && context->GetWgoData()->MainWgoPartData();
}

bool DockPointStatusChangedCondition::Evaluate(const Ref<ConditionalDrawerContext>& context) {
    if (eventOnly && !context->IsCalledFromEvent()) return false;
    // IsAnyOccupied is the one status that can hold; any other expected value gives false.
    if (expectedStatus != ExpectedDockPointStatus::IsAnyOccupied) return false;
    const Ref<WgoPartData> part = context->GetWgoData()->MainWgoPartData();
    return part->GetDockPoints(DockPointData::Availability::OnlyOccupied).Count() > 0;
}

bool TakenDockPointChangedCondition::IsValid(const Ref<ConditionalDrawerContext>& context) {
    return ConditionalDrawerConditionBase::IsValid(context) && context->GetWgoData();
}

bool TakenDockPointChangedCondition::Evaluate(const Ref<ConditionalDrawerContext>& context) {
    if (eventOnly && !context->IsCalledFromEvent()) return false;
    const SGuid parentId = context->GetWgoData()->takenDockPointsParentSGuid;
    const Ref<WorldData> world = MainGame::GetWorldData();
    // The parent is looked up by its unique id, then compared by its id string. No taken dock, no
    // world or an unknown parent all end in false.
    const Ref<WgoData> parent = !parentId.IsEmpty() && world ? world->GetWgoData(parentId) : nullptr;
    // An unset id in the condition matches nothing, not even a parent whose own id is empty.
    return parent && !takenDockPointParentWgoId.empty() && parent->id == takenDockPointParentWgoId;
}

}  // namespace hollowmere
