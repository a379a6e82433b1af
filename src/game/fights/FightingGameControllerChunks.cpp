#include "game/fights/FightingGameController.h"
#include "game/fights/agents/ICombatEntity.h"
#include "game/streaming/chunks/ChunkedObjectUtility.h"
#include "game/streaming/chunks/IChunkableObject.h"

namespace hollowmere {

namespace {

void SetFightingFlag(const Ref<IChunkableObject>& chunkable, bool keepShown) {
    ChunkedObjectUtility::UpdateFlag(chunkable, ChunkingIgnoreType::Fighting, keepShown);
}

void ReleaseAll(OrderedSet<Weak<IChunkableObject>>& objects) {
    for (const Weak<IChunkableObject>& chunkable : objects.Snapshot())
        if (chunkable) SetFightingFlag(chunkable, false);
    objects.Clear();
}

}  // namespace

void FightingGameController::TryAddChunkableObjectToIgnore(const Ref<ICombatEntity>& entity) {
    const Ref<IChunkableObject> chunkable = As<IChunkableObject>(entity);
    if (!chunkable) return;
    allDynamicObjectsInZone.Add(chunkable);
    SetFightingFlag(chunkable, true);
}

void FightingGameController::TryRemoveChunkableObjectFromIgnore(Ref<ICombatEntity> entity) {
    const Ref<IChunkableObject> chunkable = As<IChunkableObject>(entity);
    if (!chunkable) return;
    allDynamicObjectsInZone.Remove(chunkable);
    SetFightingFlag(chunkable, false);
}

void FightingGameController::ResetNotIgnoredStateForStaticChunkableObjects() {
    ReleaseAll(allStaticObjectsInZone);
    wasDisabledChunkerForFighting = false;
}

void FightingGameController::ResetNotIgnoredStateForDynamicChunkableObjects() { ReleaseAll(allDynamicObjectsInZone); }

}  // namespace hollowmere
