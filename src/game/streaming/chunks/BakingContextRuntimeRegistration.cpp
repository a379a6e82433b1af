/*
 * Moves a context's baked records in and out of the chunk manager, with the caller's list as the
 * only memory of what is registered. Register first undoes the previous registration, then fills
 * the list and hands it over as a batch; Unregister needs that same list to take the records out
 * again.
 */
#include "game/streaming/chunks/BakingContextRuntimeRegistration.h"

#include "game/gameflow/GameShutdown.h"
#include "game/streaming/chunks/BakedChunkableObjectComponentData.h"
#include "game/streaming/chunks/ChunkManager.h"
#include "game/streaming/chunks/IBakingContext.h"

namespace hollowmere {
namespace {

List<Ref<IChunkableObject>> AsChunkable(const List<Ref<BakedChunkableObjectComponentData>>& records) {
    List<Ref<IChunkableObject>> chunkable;
    for (const Ref<BakedChunkableObjectComponentData>& record : records) chunkable.Add(record);
    return chunkable;
}

}  // namespace

void BakingContextRuntimeRegistration::Register(const Ref<IBakingContext>& context,
                                                List<Ref<BakedChunkableObjectComponentData>>& registrationCache) {
    // Returns before the list is touched, so a null context leaves an earlier registration in
    // place.
    if (!context || GameShutdown::IsQuitting()) return;
    Unregister(registrationCache);
    for (const Ref<BakedChunkableObjectComponentData>& record : context->GetBakedData()) {
        if (!record) continue;
        registrationCache.Add(record);
        // Each record starts hidden, holding no view, until its chunk reports it visible.
        record->UpdateChunkVisibility(false);
    }
    if (registrationCache.IsEmpty()) return;
    ChunkManager::Instance()->RegisterChunks(AsChunkable(registrationCache),
                                             ChunkManagerLayerType::FightingLevelStaticObjects);
}

void BakingContextRuntimeRegistration::Unregister(List<Ref<BakedChunkableObjectComponentData>>& registrationCache) {
    if (registrationCache.IsEmpty()) return;
    const Ref<ChunkManager> manager = ChunkManager::Registered();
    if (!GameShutdown::IsQuitting() && manager)
        manager->UnregisterChunks(AsChunkable(registrationCache), ChunkManagerLayerType::FightingLevelStaticObjects);
    // Hiding comes after the manager has let go of the records; it returns their views to the pool
    // and drops their GD point subscriptions.
    for (const Ref<BakedChunkableObjectComponentData>& record : registrationCache) record->UpdateChunkVisibility(false);
    registrationCache.Clear();
}

}  // namespace hollowmere
