/*
 * Tests the craft of the part's own object, or of the workbenches listed as its parents. Own-craft
 * tests read the component straight from the context, while parent tests go from ids to world
 * records. Validity must be checked before Evaluate, because the component and the record are used
 * there unchecked.
 */
#include "game/world/objects/rules/conditions/CraftConditions.h"

#include "engine/reflect/Reflect.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/rules/ConditionalDrawerContext.h"

namespace hollowmere {

REFLECT_ENUM(ExpectedCraftStatus);
REFLECT_ENUM(ExpectedParentCraftStatus);

REFLECT(CraftConditionBase, ConditionalDrawerConditionBase) {}

REFLECT(CraftProgressCondition, CraftConditionBase) {
    FIELD(comparison);
    FIELD(targetProgress);
    FIELD(targetProgress2);
}

REFLECT(CraftStatusCondition, CraftConditionBase) {
    FIELD(expectedStatus);
    FIELD(eventOnly);
}

REFLECT(ParentCraftStatusCondition, CraftConditionBase) {
    FIELD(expectedStatus);
    FIELD(eventOnly);
}

REFLECT(ParentWorkStatusCondition, ConditionalDrawerConditionBase) {}

namespace {

// Gives none when there is no world or no record for the id, and both parent conditions pass over
// such an id.
Ref<WgoData> FindRecord(const SGuid& id) {
    const Ref<WorldData> world = MainGame::GetWorldData();
    return world ? world->GetWgoData(id) : nullptr;
}

// A craft that destroys the object is also a started one, so it is excluded by name.
bool IsCraftingForReal(const Ref<CraftComponent>& craft) {
    return craft && craft->Status() == CraftComponentStatus::Started && !craft->IsDestroyingCraftActive();
}

}  // namespace

bool CraftConditionBase::IsValid(const Ref<ConditionalDrawerContext>& context) {
    // Also applies to ParentCraftStatusCondition, so the part's own object needs a craft component
    // even though its parents are tested.
    return ConditionalDrawerConditionBase::IsValid(context) && context->GetCraftComponent();
}

bool CraftProgressCondition::Evaluate(const Ref<ConditionalDrawerContext>& context) {
    const Ref<CraftElementBase> current = context->GetCraftComponent()->CurrentCraftElement();
    // Without a current craft the progress is 0, so a Less comparison with 0.5 holds on an idle
    // object.
    const float progress = current ? current->ProgressTimeNormalized() : 0;
    return CompareValues(progress, comparison, targetProgress, targetProgress2);
}

bool CraftStatusCondition::Evaluate(const Ref<ConditionalDrawerContext>& context) {
    const Ref<CraftComponent> craft = context->GetCraftComponent();
    // A destroying craft fails each expected status, so the visuals of ordinary crafting stay off
    // during it.
    if (craft->IsDestroyingCraftActive()) return false;
    // On a full evaluation an eventOnly condition gives false, not invalid, so the rule's actions
    // still run with the false result.
    if (eventOnly && !context->IsCalledFromEvent()) return false;
    const CraftComponentStatus status = craft->Status();
    switch (expectedStatus) {
        case ExpectedCraftStatus::Started: return status == CraftComponentStatus::Started;
        case ExpectedCraftStatus::Finished:
            return status == CraftComponentStatus::Finished && !craft->IsRemovingDestroyCraft();
        case ExpectedCraftStatus::ReadyToFinishAutoCraft: return status == CraftComponentStatus::ReadyToFinishAutoCraft;
    }
    return false;
}

bool ParentCraftStatusCondition::Evaluate(const Ref<ConditionalDrawerContext>& context) {
    if (eventOnly && !context->IsCalledFromEvent()) return false;
    if (expectedStatus != ExpectedParentCraftStatus::Started) return false;
    // One parent with a started craft is enough, wherever it stands in the list.
    return context->GetWgoData()->WorkbenchParents().Any([](const SGuid& parentId) {
        const Ref<WgoData> parent = FindRecord(parentId);
        return parent && IsCraftingForReal(parent->GetCraftComponent());
    });
}

bool ParentWorkStatusCondition::Evaluate(const Ref<ConditionalDrawerContext>& context) {
    for (const SGuid& parentId : context->GetWgoData()->WorkbenchParents()) {
        const Ref<WgoData> parent = FindRecord(parentId);
        // The first parent that has a craft component decides, and the ones after it are not
        // looked at. Parents without a record or a component are skipped.
        if (parent && parent->GetCraftComponent()) return IsParentInWork(parent);
    }
    return false;
}

// The parent must have a craft component, which Evaluate has checked before calling.
bool ParentWorkStatusCondition::IsParentInWork(const Ref<WgoData>& parent) {
    if (parent->WorkerId().IsEmpty()) return false;
    if (parent->GetCraftComponent()->Status() != CraftComponentStatus::Started) return false;
    // The parent's own view is looked up by its id, since a working player is matched by view and
    // the context's view belongs to another object.
    return ConditionalDrawerContext::IsWorkerAtWork(parent->Worker(), GameScene::GetWgoViewGlobal(parent->UniqueId()));
}

}  // namespace hollowmere
