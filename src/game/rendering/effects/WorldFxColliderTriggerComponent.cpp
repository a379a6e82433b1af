/*
 * Ties a trigger area to effects: creation gives the enter and exit data the same play target and
 * hands both to the base, whose trigger handlers then decide when an effect is spawned.
 */
#include "game/rendering/effects/WorldFxColliderTriggerComponent.h"

#include "engine/reflect/Reflect.h"
#include "game/rendering/WorldFX.h"

namespace hollowmere {

REFLECT(WorldFxColliderTriggerData, ColliderTriggerDataBase) {
    FIELD(fxName);
    FIELD(size);
}

REFLECT(WorldFxColliderTriggerComponent, ColliderTriggerComponentBase) {
    FIELD(playTarget);
    FIELD(onEnter);
    FIELD(onExit);
}

void WorldFxColliderTriggerData::TriggerSetAction() {
    Log::Message("WorldFxColliderTriggerData play FX:[" + fxName + "]");
    WorldFX::Spawn(PlayTarget(), fxName, {}, size);
}

void WorldFxColliderTriggerComponent::OnCreate() {
    // Data made here has an empty effect name, so it counts as not set up and the base skips it.
    if (!onEnter) onEnter = New<WorldFxColliderTriggerData>();
    if (!onExit) onExit = New<WorldFxColliderTriggerData>();
    onEnter->SetPlayTarget(playTarget.Get());
    onExit->SetPlayTarget(playTarget.Get());
    Init(onEnter, onExit);
}

}  // namespace hollowmere
