/*
 * Switches scene objects on or off from a rule's result, one target or a list of them, with the
 * same logic for both.
 */
#include "game/world/objects/rules/actions/SetActiveActions.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"

namespace hollowmere {

REFLECT(SetActiveAction, ConditionalDrawerActionBase) {
    FIELD(target);
    FIELD(invertLogic);
    FIELD(defaultActiveState);
}

REFLECT(SetActiveManyAction, ConditionalDrawerActionBase) {
    FIELD(targets);
    FIELD(invertLogic);
    FIELD(defaultActiveState);
}

namespace {

void SetAll(const List<Weak<SceneObject>>& targets, bool active) {
    for (const Weak<SceneObject>& target : targets) {
        // Targets are held weakly, so one that is gone is skipped and the others are still
        // switched.
        if (const Ref<SceneObject> shown = target) shown->SetActive(active);
    }
}

}  // namespace

void SetActiveAction::Execute(const Ref<ConditionalDrawerContext>&, bool conditionMet) {
    // The inequality flips the result when invertLogic is set: true with it gives false and hides
    // the target, false with it shows it.
    if (const Ref<SceneObject> shown = target) shown->SetActive(conditionMet != invertLogic);
}

void SetActiveAction::Reset(const Ref<ConditionalDrawerContext>&) {
    // The default is applied as authored; invertLogic does not flip it.
    if (const Ref<SceneObject> shown = target) shown->SetActive(defaultActiveState);
}

void SetActiveManyAction::Execute(const Ref<ConditionalDrawerContext>&, bool conditionMet) {
    SetAll(targets, conditionMet != invertLogic);
}

void SetActiveManyAction::Reset(const Ref<ConditionalDrawerContext>&) { SetAll(targets, defaultActiveState); }

}  // namespace hollowmere
