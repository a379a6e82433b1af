/*
 * Switches a level between stages in two steps. ApplyStageId only records the wanted stage in the
 * scene data; ApplyStageIdFromData then brings templates, placed stages, world objects and zones
 * into line with it. Templates, objects and zones each carry a bit mask that StageMaskMatches
 * tests against the stage id. Apart from stages, enabling and disabling the level registers and
 * unregisters its own scenery for chunk streaming.
 */
#include "game/fights/FightPerfDebug.h"
#include "game/fights/flow/FightingLevel.h"
#include "game/fights/flow/FightingLevelSystem.h"
#include "game/fights/flow/FightingStage.h"
#include "game/gameflow/MainGame.h"
#include "game/streaming/chunks/BakedChunkableObjectComponentData.h"
#include "game/streaming/chunks/ChunkableObjectComponent.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/data/WsoData.h"
#include "game/world/data/zones/WorldZone.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/Wso.h"

// A level's stages: which scenery, world objects and zones each stage shows, and its scenery in chunk streaming.

namespace hollowmere {

// Stage 0 matches no mask. Any other id selects one of 32 bits: stage 3 matches mask 8, because 8
// shifted right by 3 is 1. Ids 32 apart share a bit, so 33 tests the same bit as 1.
bool StageMaskMatches(int stageMask, int stageId) {
    if (stageId == 0) return false;
    // The remainder of a negative id is negative in C++, and shifting by it would be undefined;
    // adding 32 first turns -1 into bit 31.
    const int bit = ((stageId % 32) + 32) % 32;
    // The unsigned cast makes the shift bring in zeros, so bit 31 of a negative mask reads like
    // any other.
    return (static_cast<unsigned>(stageMask) >> bit & 1U) != 0;
}

// The stage goes into the level's saved record; the level system shows it when the record reports the change.
void FightingLevel::ApplyStageId(int stageId) {
    const std::string worldId = WorldId();
    if (worldId.empty()) {
        Log::Warning("WorldId is not set for fighting level: " + id);
        return;
    }
    // Set before the scene lookup, so the level keeps the new id even when no scene data is found
    // to save it in.
    currentStageId = stageId;
    const Ref<WorldData> world = MainGame::GetWorldData();
    Ref<GameSceneData> scene;
    if (!world || !world->TryGetGameSceneDataById(worldId, scene)) {
        Log::Warning("GameSceneData is not found for fighting level: " + id);
        return;
    }
    scene->ApplyStageForFightingLevel(id, stageId);
}

void FightingLevel::ApplyStageIdFromData(int stageId) {
    ApplyStageTemplates(stageId);
    for (const Weak<FightingStage>& stage : nonTemplateStages.Snapshot())
        if (stage) stage->ApplyStage(stageId);
    ApplyStageWorldObjects(stageId);
    ApplyStageWorldZones(stageId);
    Log::Message(Format("Apply stage id: {0} to fighting level: {1}", stageId, id));
}

void FightingLevel::ApplyStageTemplates(int stageId) {
    for (int index = 0; index < stageTemplatesRefs.Count(); ++index) {
        // Taken by reference because the instance and the loaded template are stored back in the
        // entry.
        SerializedStageTemplateRef& entry = stageTemplatesRefs[index];
        if (!StageMaskMatches(entry.stageMask, stageId)) {
            // The instance goes before its template is released, and the entry is emptied so that
            // a later matching stage loads and creates it again.
            if (const Ref<SceneObject> instance = entry.fightingStageInstance) Destroy(instance);
            entry.fightingStageTemplateRef.Release();
            entry.fightingStageInstance = nullptr;
            continue;
        }
        // An instance that fits both the old and the new stage is kept: with mask 6, going from
        // stage 1 to stage 2 creates nothing. A template that fails to load is tried again at the
        // next change.
        if (!entry.fightingStageInstance) {
            const Ref<SceneObject> stageTemplate = entry.fightingStageTemplateRef.Load<SceneObject>();
            if (!stageTemplate) continue;
            entry.fightingStageInstance = Instantiate(stageTemplate, GetTransform());
        }
        const Ref<SceneObject> instance = entry.fightingStageInstance;
        Ref<FightingStage> stage = instance->GetComponent<FightingStage>();
        // The stage component may sit on a child, inactive ones included, when the root has none.
        if (!stage) stage = instance->GetComponentInChildren<FightingStage>(Inactive::Include);
        if (stage) {
            stage->ApplyStageFromRuntimeInstance(stageId);
            continue;
        }
        // Without a stage component nothing else would handle the instance's scenery, so its
        // chunkable objects are set directly.
        for (const Ref<ChunkableObjectComponent>& chunkable :
             instance->GetComponentsInChildren<ChunkableObjectComponent>(Inactive::Include))
            chunkable->SetCustomVisibilityDisabled(false);
    }
}

void FightingLevel::ApplyStageWorldObjects(int stageId) {
    const Ref<WorldData> world = MainGame::GetWorldData();
    if (!world) return;
    for (const FightinStageWorldObject& entry : stageWorldObjects) {
        const bool hidden = !StageMaskMatches(entry.stageMask, stageId);
        if (entry.type == FightinStageWorldObject::ObjType::Wgo) {
            if (const Ref<WgoData> record = world->GetWgoData(entry.uniqueId)) record->SetIsHidden(hidden);
        } else if (const Ref<WsoData> record = world->GetWsoData(entry.uniqueId)) {
            record->SetIsHidden(hidden);
        }
    }
}

void FightingLevel::ApplyStageWorldZones(int stageId) {
    const Ref<WorldData> world = MainGame::GetWorldData();
    const Ref<MainGame> game = MainGame::Instance();
    const Ref<FightingLevelSystem> levels = game ? game->fightingLevelSystem : nullptr;
    for (const FightingStageWorldZone& entry : stageWorldZones) {
        const bool active = StageMaskMatches(entry.stageMask, stageId);
        const Ref<WorldZoneData> record = world ? world->GetWorldZoneDataById(entry.worldZoneId) : nullptr;
        // The saved record and the zone's view in the scene are switched independently, so either
        // one may be missing.
        if (record) record->SetIsActive(active);
        const Ref<WorldZone> view = levels ? levels->GetWorldZoneById(entry.worldZoneId) : nullptr;
        if (view) view->GetSceneObject()->SetActive(active);
    }
}

// Null means either that no entry has this reference or that the first entry with it has no
// instance now.
Ref<SceneObject> FightingLevel::GetStageInstanceFromTemplateRef(const AssetReference& reference) const {
    for (const SerializedStageTemplateRef& entry : stageTemplatesRefs)
        if (entry.fightingStageTemplateRef == reference) return entry.fightingStageInstance;
    return nullptr;
}

void FightingLevel::OnEnable() {
    if (disabledBakingContext) return;
    RegisterBakingContext();
}

void FightingLevel::OnDisable() { ForceUnregisterBakingContext(); }

void FightingLevel::RegisterBakingContext() {
    // The gathered list is kept between enables, so the hierarchy is searched again only while the
    // list is empty. Scenery added later is not picked up once it holds something.
    if (nonStageChunkableObjects.IsEmpty()) GatherNonStageChunkables();
    FightingStageStreaming::Register(Ref<IBakingContext>(this), nonStageChunkableObjects, registeredBakedChunkCaches,
                                     registeredLiveChunkables);
}

// The level's own scenery: what no stage, world object or structure holds.
void FightingLevel::GatherNonStageChunkables() {
    for (const Ref<ChunkableObjectComponent>& chunkable :
         GetSceneObject()->GetComponentsInChildren<ChunkableObjectComponent>(Inactive::Include)) {
        // A chunkable object under a stage, Wgo or Wso is left to that owner; taking it here as
        // well would register it with the level's scenery whatever the stage.
        if (chunkable->GetComponentInParent<FightingStage>(Inactive::Include)) continue;
        if (chunkable->GetComponentInParent<Wgo>(Inactive::Include)) continue;
        if (chunkable->GetComponentInParent<Wso>(Inactive::Include)) continue;
        nonStageChunkableObjects.Add(chunkable);
    }
}

void FightingLevel::ForceUnregisterBakingContext() {
    // Mirrors the test in OnEnable: with the flag set nothing was registered there. Unregistering
    // relies on the two lists that Register was given.
    if (disabledBakingContext) return;
    FightingStageStreaming::Unregister(registeredBakedChunkCaches, registeredLiveChunkables);
}

}  // namespace hollowmere
