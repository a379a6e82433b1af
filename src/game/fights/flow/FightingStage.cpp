/*
 * Shows or hides a group of scenery according to the current stage, and keeps its chunkable
 * objects in chunk streaming while the group is enabled. ApplyStage reads the stage table, passes
 * the result to the gathered objects and then switches the scene object, whose enabling and
 * disabling register and unregister the streaming data. The streaming functions record what they
 * registered in lists owned by the caller, so that the same objects can be taken out later. A
 * separate mapper looks up template objects by id.
 */
#include "game/fights/flow/FightingStage.h"

#include "engine/reflect/Reflect.h"
#include "game/fights/FightPerfDebug.h"
#include "game/streaming/chunks/BakedChunkableObjectComponentData.h"
#include "game/streaming/chunks/BakingContextRuntimeRegistration.h"
#include "game/streaming/chunks/ChunkManager.h"
#include "game/streaming/chunks/ChunkableObjectComponent.h"

namespace hollowmere {

REFLECT(FightingStageData) {
    FIELD(id);
    FIELD(enabled);
}

REFLECT(FightingStage, Behaviour) {
    FIELD(stagesData);
    FIELD(bakedData);
    FIELD(disabledBakingContext);
}

REFLECT(FightingStageObjectMapperData) {
    FIELD(id);
    FIELD(go);
}

REFLECT(FightingStageObjectMapper, Behaviour) { FIELD(data); }

namespace {

constexpr auto STAGE_LAYER = ChunkManagerLayerType::FightingLevelStaticObjects;

List<Ref<IChunkableObject>> AsChunkables(const List<Weak<ChunkableObjectComponent>>& objects) {
    List<Ref<IChunkableObject>> chunkables;
    for (const Weak<ChunkableObjectComponent>& object : objects)
        if (object) chunkables.Add(Ref<IChunkableObject>(object));
    return chunkables;
}

}  // namespace

// A repeated call replaces the earlier registration: whatever the list still holds is taken out of
// the chunk manager before the newly gathered objects go in.
void FightingStageStreaming::Register(const Ref<IBakingContext>& context,
                                      const List<Weak<ChunkableObjectComponent>>& gathered,
                                      List<Ref<BakedChunkableObjectComponentData>>& bakedCache,
                                      List<Weak<ChunkableObjectComponent>>& registered) {
    BakingContextRuntimeRegistration::Register(context, bakedCache);
    const Ref<ChunkManager> chunks = ChunkManager::Registered();
    if (chunks && !registered.IsEmpty()) chunks->UnregisterChunks(AsChunkables(registered), STAGE_LAYER);
    registered.Clear();
    for (const Weak<ChunkableObjectComponent>& chunkable : gathered) {
        if (!chunkable) continue;
        chunkable->UpdateChunkVisibility(false);
        registered.Add(chunkable);
    }
    // Without a chunk manager the objects are still hidden and listed, and only this step is
    // skipped.
    if (chunks && !registered.IsEmpty()) chunks->RegisterChunks(AsChunkables(registered), STAGE_LAYER);
}

void FightingStageStreaming::Unregister(List<Ref<BakedChunkableObjectComponentData>>& bakedCache,
                                        List<Weak<ChunkableObjectComponent>>& registered) {
    BakingContextRuntimeRegistration::Unregister(bakedCache);
    // The baked data is released above in either case, since a group can have baked data but no
    // live objects.
    if (registered.IsEmpty()) return;
    if (const Ref<ChunkManager> chunks = ChunkManager::Registered())
        chunks->UnregisterChunks(AsChunkables(registered), STAGE_LAYER);
    for (const Weak<ChunkableObjectComponent>& chunkable : registered)
        if (chunkable) chunkable->UpdateChunkVisibility(false);
    registered.Clear();
}

// A stage missing from the table counts as disabled; if an id appears twice, one enabled entry is
// enough.
bool FightingStage::IsEnabledForStage(int stageId) const {
    return stagesData.Any([&](const FightingStageData& entry) { return entry.id == stageId && entry.enabled; });
}

bool FightingStage::ResolveStageEnabled(int stageId) const {
    if (!IsEnabledForStage(stageId)) return false;
    // Spectator groups are recognised by the name of their scene object, so renaming one can
    // change whether it is shown.
    return FightPerfDebug::SpectatorsEnabled || !FightPerfDebug::IsSpectatorStageName(GetSceneObject()->Name());
}

void FightingStage::ApplyStage(int stageId) {
    const bool enabled = ResolveStageEnabled(stageId);
    // The gathered list is reused once it has entries, so chunkables added later are missed until
    // it is collected again.
    if (chunkableObjects.IsEmpty()) CollectChunkableObjects();
    // This comes before SetActive, so that the objects already carry the right setting when
    // OnEnable registers them.
    ApplyCustomVisibilityDisabled(!enabled);
    GetSceneObject()->SetActive(enabled);
    if (enabled && !FightPerfDebug::CrowsEnabled) FightPerfDebug::SuppressCrowsUnder(GetSceneObject());
}

void FightingStage::ApplyStageFromRuntimeInstance(int stageId) {
    chunkableObjects.Clear();
    ApplyStage(stageId);
}

int FightingStage::GetStageMask() const {
    int mask = 0;
    for (const FightingStageData& entry : stagesData)
        if (entry.enabled) mask |= static_cast<int>(1U << (((entry.id % 32) + 32) % 32));
    return mask;
}

void FightingStage::CollectChunkableObjects() {
    chunkableObjects.Clear();
    for (const Ref<ChunkableObjectComponent>& chunkable :
         GetSceneObject()->GetComponentsInChildren<ChunkableObjectComponent>(Inactive::Include))
        chunkableObjects.Add(chunkable);
}

void FightingStage::ApplyCustomVisibilityDisabled(bool disabled) {
    for (const Weak<ChunkableObjectComponent>& chunkable : chunkableObjects)
        if (chunkable) chunkable->SetCustomVisibilityDisabled(disabled);
}

void FightingStage::OnEnable() {
    if (disabledBakingContext) return;
    if (chunkableObjects.IsEmpty()) CollectChunkableObjects();
    FightingStageStreaming::Register(Ref<IBakingContext>(this), chunkableObjects, registeredBakedChunkCaches,
                                     registeredLiveChunkables);
}

void FightingStage::OnDisable() { ForceUnregisterBakingContext(); }

void FightingStage::ForceUnregisterBakingContext() {
    if (disabledBakingContext) return;
    FightingStageStreaming::Unregister(registeredBakedChunkCaches, registeredLiveChunkables);
}

bool FightingStageObjectMapper::TryGetObject(std::string_view id, Ref<SceneObject>& obj) const {
    // Cleared first, so a failed lookup cannot leave the caller with an old object.
    obj = nullptr;
    if (id.empty()) return false;
    for (const FightingStageObjectMapperData& entry : data) {
        if (entry.id != id) continue;
        obj = entry.go;
        // The first entry with the id decides: if its object is gone the lookup fails, even when a
        // later entry has the same id.
        return obj != nullptr;
    }
    return false;
}

}  // namespace hollowmere
