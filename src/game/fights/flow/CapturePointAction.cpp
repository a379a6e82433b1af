/*
 * Carries out the changes that a capture point makes on its level, such as scenery, spawn zones,
 * world objects and fog. The actions compare the given team with their own teamType and do nothing
 * on a mismatch. Scenery and fog actions then resolve their target, either from a direct link or
 * by name inside a stage instance, and a target that cannot be found is skipped silently.
 */
#include "game/fights/flow/CapturePointAction.h"

#include "engine/reflect/Reflect.h"
#include "game/environment/ZombieFog.h"
#include "game/fights/flow/FightingLevel.h"
#include "game/fights/flow/FightingStage.h"
#include "game/foundation/SGuid.h"
#include "game/gameflow/MainGame.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"

namespace hollowmere {

REFLECT_ENUM(CapturePointTargetSource);

REFLECT(CapturePointAction, Object) { FIELD(teamType); }

REFLECT(CPA_SetObjectActive, CapturePointAction) {
    FIELD(source);
    FIELD(go);
    FIELD(stageReference);
    FIELD(objectId);
    FIELD(isActive);
}

REFLECT(CPA_SetSpawnerActive, CapturePointAction) {
    FIELD(isActive);
    FIELD(lineId);
    FIELD(spawnZoneName);
}

REFLECT(CPA_SetWgoHidden, CapturePointAction) {
    FIELD(isHidden);
    FIELD(wgoUniqueId);
}

REFLECT(CPA_SetZombieFogActive, CapturePointAction) {
    FIELD(source);
    FIELD(fog);
    FIELD(stageReference);
    FIELD(objectId);
    FIELD(isActive);
}

namespace {

// The object named `objectId` inside the level's instance of the stage template, while that stage is shown.
Ref<SceneObject> FindInStageInstance(const Ref<FightingLevel>& level, const AssetReference& stageReference,
                                     const std::string& objectId) {
    if (!level || !stageReference.IsSet()) return nullptr;
    const Ref<SceneObject> root = level->GetStageInstanceFromTemplateRef(stageReference);
    if (!root) return nullptr;
    // The mapper is found even when it sits on an inactive object. Any missing link on the way,
    // from the level to the name itself, ends in null.
    const Ref<FightingStageObjectMapper> mapper =
        root->GetComponentInChildren<FightingStageObjectMapper>(Inactive::Include);
    Ref<SceneObject> found;
    if (!mapper || !mapper->TryGetObject(objectId, found)) return nullptr;
    return found;
}

}  // namespace

// Both base versions do nothing. The actions below override the level overload alone, so calling
// them through the base type with a capture point has no effect.
void CapturePointAction::Execute(TeamType, const Ref<FightingCapturePoint>&) {}

void CapturePointAction::Execute(TeamType, const Ref<FightingLevel>&) {}

void CPA_SetObjectActive::Execute(TeamType team, const Ref<FightingLevel>& level) {
    if (team != teamType) return;
    // ResolveTarget reads currentLevel and not its argument, so the level has to be stored before
    // the call.
    currentLevel = level;
    if (const Ref<SceneObject> target = ResolveTarget(level)) target->SetActive(isActive);
}

Ref<SceneObject> CPA_SetObjectActive::ResolveTarget(const Ref<FightingLevel>&) {
    if (source == TargetSource::SceneObject) return go;
    return FindInStageInstance(currentLevel, stageReference, objectId);
}

void CPA_SetSpawnerActive::Execute(TeamType team, const Ref<FightingLevel>& level) {
    if (team != teamType || !level) return;
    level->SetSpawnerActive(lineId, spawnZoneName, isActive);
}

void CPA_SetWgoHidden::Execute(TeamType team, const Ref<FightingLevel>&) {
    // An empty id means there is nothing to hide, and it is turned away before parsing.
    if (team != teamType || wgoUniqueId.empty()) return;
    const Ref<WorldData> world = MainGame::GetWorldData();
    if (!world) return;
    // An id without a record in the world data changes nothing.
    if (const Ref<WgoData> record = world->GetWgoData(SGuid::Parse(wgoUniqueId))) record->SetIsHidden(isHidden);
}

void CPA_SetZombieFogActive::Execute(TeamType team, const Ref<FightingLevel>& level) {
    if (team != teamType) return;
    // Stored first for the same reason as in CPA_SetObjectActive: the stage lookup goes through
    // currentLevel.
    currentLevel = level;
    if (const Ref<ZombieFog> target = ResolveTarget(level)) target->DoFade(isActive);
}

Ref<ZombieFog> CPA_SetZombieFogActive::ResolveTarget(const Ref<FightingLevel>&) {
    if (source == TargetSource::SceneObject) return fog;
    const Ref<SceneObject> found = FindInStageInstance(currentLevel, stageReference, objectId);
    // A named object without a ZombieFog component gives null, and Execute then fades nothing.
    return found ? found->GetComponent<ZombieFog>() : nullptr;
}

}  // namespace hollowmere
