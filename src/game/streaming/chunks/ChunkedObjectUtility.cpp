/*
 * Changes one reason on an object's flag, then acts on the combined result: shown at once while a
 * reason holds, otherwise handed to the ChunkManager for a recheck.
 */
#include "game/streaming/chunks/ChunkedObjectUtility.h"

#include "game/streaming/chunks/ChunkManager.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

void ChunkedObjectUtility::UpdateFlag(const Ref<IChunkableObject>& chunkableObject, ChunkingIgnoreType type,
                                      bool newValue) {
    if (!ChunkManager::IsChunkableObjectAlive(chunkableObject)) return;
    if (!chunkableObject->IgnoreMultiFlag()) chunkableObject->SetIgnoreMultiFlag({});
    ChunkingIgnoreFlag& flag = *chunkableObject->IgnoreMultiFlag();
    flag.UpdateFlag(type, newValue);

    // A world object view that starts an animation brings its parts along at once.
    if (type == ChunkingIgnoreType::Animation && newValue) {
        if (const Ref<Wgo> wgo = As<Wgo>(chunkableObject)) {
            wgo->ForceActiveForAnimationChunkFlag();
            return;
        }
    }
    // With Combatant and Animation both set, clearing Animation still leaves the result true, so
    // the object stays shown.
    if (flag.ResultFlag()) {
        chunkableObject->UpdateChunkVisibility(true);
        return;
    }
    ChunkManager::Instance()->RequestVisibilityRecheck(chunkableObject);
}

}  // namespace hollowmere
