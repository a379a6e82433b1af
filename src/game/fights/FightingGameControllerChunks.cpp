/*
 * Keeps objects shown during a fight by setting the Fighting ignore flag on them, and records what
 * it flagged in two weak sets, one for static layers and one for game objects. A level-wide pass
 * fills both from the level's zone colliders, while combat entities enter and leave the dynamic
 * set one at a time. A release walks a set, so it reaches only what was recorded there.
 */
#include "engine/physics/Collider.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/agents/ICombatEntity.h"
#include "game/fights/flow/FightingLevel.h"
#include "game/streaming/chunks/ChunkManager.h"
#include "game/streaming/chunks/ChunkedObjectUtility.h"
#include "game/streaming/chunks/IChunkableObject.h"

namespace hollowmere {

namespace {

void SetFightingFlag(const Ref<IChunkableObject>& chunkable, bool keepShown) {
    ChunkedObjectUtility::UpdateFlag(chunkable, ChunkingIgnoreType::Fighting, keepShown);
}

// Walks a copy, so a change to the set during the loop does no harm. Objects destroyed meanwhile
// are skipped, and their dead entries go with Clear.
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

// Chunk streaming leaves everything within the level's bounds shown while the fight needs it.
void FightingGameController::SetNotIgnoredStateForChunkableObjects() {
    // One pass is enough until the static reset lowers this mark again.
    if (wasDisabledChunkerForFighting) return;
    wasDisabledChunkerForFighting = true;
    // Only the static set starts empty; the dynamic one may already hold entities that were added
    // singly.
    allStaticObjectsInZone = {};
    const Ref<FightingLevel> level = currentLevel;
    const Ref<ChunkManager> chunks = ChunkManager::Registered();
    if (!level || !chunks) return;
    using Layer = ChunkManagerLayerType;
    const List<Layer> staticLayers{Layer::StaticObjects, Layer::DropView, Layer::StaticWso, Layer::WsoConstructorParts,
                                   Layer::FightingLevelStaticObjects};
    const List<Layer> wgoLayers{Layer::DynamicWgo, Layer::StaticWgo};
    for (const Weak<BoxCollider>& volume : level->ZoneDefineColliders()) {
        if (!volume) continue;
        const Bounds bounds = volume->GetBounds();
        KeepShown(chunks->GetAllChunkableObjectsInBoundsForSelectedLayers(staticLayers, bounds),
                  allStaticObjectsInZone);
        KeepShown(chunks->GetAllChunkableObjectsInBoundsForSelectedLayers(wgoLayers, bounds), allDynamicObjectsInZone);
    }
}

void FightingGameController::KeepShown(const OrderedSet<Ref<IChunkableObject>>& found,
                                       OrderedSet<Weak<IChunkableObject>>& keptShown) {
    for (const Ref<IChunkableObject>& chunkable : found) {
        // Zone volumes can overlap, so an object found in two of them is recorded and flagged
        // once.
        if (!chunkable || keptShown.Contains(chunkable)) continue;
        keptShown.Add(chunkable);
        SetFightingFlag(chunkable, true);
    }
}

void FightingGameController::ResetNotIgnoredStateForStaticChunkableObjects() {
    ReleaseAll(allStaticObjectsInZone);
    wasDisabledChunkerForFighting = false;
}

// Leaves wasDisabledChunkerForFighting alone, unlike the static reset, so this by itself does not
// allow another level-wide pass.
void FightingGameController::ResetNotIgnoredStateForDynamicChunkableObjects() { ReleaseAll(allDynamicObjectsInZone); }

}  // namespace hollowmere
