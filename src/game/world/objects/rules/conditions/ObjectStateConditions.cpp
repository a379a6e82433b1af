/*
 * Answers yes-or-no questions about an object's present state for the conditional drawer. The
 * conditions store only their configured fields and read everything else from the context, or from
 * the world data, at each Evaluate, so no result is kept between calls. Those that look something
 * up by id also refuse an empty id in IsValid, after the base check. Where an enumeration picks
 * the question, a value outside it makes the condition fail.
 */
#include "game/world/objects/rules/conditions/ObjectStateConditions.h"

#include "engine/reflect/Reflect.h"
#include "game/crafting/CraftComponent.h"
#include "game/gameflow/MainGame.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/rules/ConditionalDrawerContext.h"

namespace hollowmere {

REFLECT_ENUM(BuildingModeConditionType);
REFLECT_ENUM(TemporaryObjectConditionType);
REFLECT_ENUM(WorkConditionType);

REFLECT(AttachedWorkbenchExtensionCondition, ConditionalDrawerConditionBase) { FIELD(extensionWgoId); }

REFLECT(BuildingModeCondition, ConditionalDrawerConditionBase) { FIELD(conditionType); }

REFLECT(GameResCondition, ConditionalDrawerConditionBase) {
    FIELD(gameResId);
    FIELD(comparison);
    FIELD(targetValue);
    FIELD(targetValue2);
}

REFLECT(InteractableCondition, ConditionalDrawerConditionBase) { FIELD(isInteractable); }

REFLECT(TemporaryObjectCondition, ConditionalDrawerConditionBase) { FIELD(conditionType); }

REFLECT(WorkCondition, ConditionalDrawerConditionBase) { FIELD(conditionType); }

bool AttachedWorkbenchExtensionCondition::IsValid(const Ref<ConditionalDrawerContext>& context) {
    return ConditionalDrawerConditionBase::IsValid(context) && !extensionWgoId.empty();
}

bool AttachedWorkbenchExtensionCondition::Evaluate(const Ref<ConditionalDrawerContext>& context) {
    // The object knows its extensions only by unique id, so the world data is needed to turn these
    // into records.
    const Ref<WorldData> world = MainGame::GetWorldData();
    if (!world) return false;
    return context->GetWgoData()->AttachedWorkbenchExtensions().Any([&](const SGuid& extensionId) {
        const Ref<WgoData> extension = world->GetWgoData(extensionId);
        // An id without a record is passed over. The comparison is with the id of the extension's
        // kind, not its unique id, and one match is enough.
        return extension && extension->id == extensionWgoId;
    });
}

bool BuildingModeCondition::Evaluate(const Ref<ConditionalDrawerContext>& context) {
    switch (conditionType) {
        case BuildingModeConditionType::IsActive: return context->IsBuildingModeActive();
        case BuildingModeConditionType::IsNotActive: return !context->IsBuildingModeActive();
    }
    return false;
}

bool GameResCondition::IsValid(const Ref<ConditionalDrawerContext>& context) {
    return ConditionalDrawerConditionBase::IsValid(context) && !gameResId.empty();
}

bool GameResCondition::Evaluate(const Ref<ConditionalDrawerContext>& context) {
    const int value = context->GetWgoData()->GetGameResInt(gameResId);
    // The whole number is widened to match the float targets, so a target of 3.5 separates 3 from
    // 4.
    return CompareValues(static_cast<float>(value), comparison, targetValue, targetValue2);
}

bool InteractableCondition::Evaluate(const Ref<ConditionalDrawerContext>& context) {
    // Comparing with the flag lets one condition ask either way: with isInteractable false it
    // holds for objects that cannot be interacted with.
    return context->GetWgoData()->IsInteractable() == isInteractable;
}

bool TemporaryObjectCondition::Evaluate(const Ref<ConditionalDrawerContext>& context) {
    const bool isTemporary = context->GetWgoData()->isTempObject;
    switch (conditionType) {
        case TemporaryObjectConditionType::IsTemporary: return isTemporary;
        case TemporaryObjectConditionType::IsNotTemporary: return !isTemporary;
    }
    return false;
}

bool WorkCondition::Evaluate(const Ref<ConditionalDrawerContext>& context) {
    const Ref<CraftComponent> craft = context->GetCraftComponent();
    // An object without a craft component counts as not being destroyed, so its work state then
    // depends on the context alone.
    const bool isDestroying = craft && craft->IsDestroyingCraftActive();
    switch (conditionType) {
        case WorkConditionType::IsInWork: return context->IsInWork() && !isDestroying;
        // This is the exact opposite of IsInWork: an object worked on by a destroying craft gives
        // false above and true here. Change the two together, or both could hold at once.
        case WorkConditionType::IsNotInWork: return !context->IsInWork() || isDestroying;
        // The worker questions ignore the destroying craft, so HasWorker and IsNotInWork can both
        // be true for the same object.
        case WorkConditionType::HasWorker: return context->HasWorker();
        case WorkConditionType::HasNoWorker: return !context->HasWorker();
    }
    return false;
}

}  // namespace hollowmere
