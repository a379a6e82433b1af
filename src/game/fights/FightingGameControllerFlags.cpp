/*
 * Enters a loose flag object into the fight's chunk handling and lists its controller in
 * customFlagControllers, which FightLoop initialises and OnFrame ticks.
 */
#include "game/fights/FightingGameController.h"
#include "game/fights/flow/AgentsGroupFlagController.h"
#include "game/streaming/chunks/ChunkedObjectUtility.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

void FightingGameController::TrackLooseFlag(const Ref<Wgo>& flag, const Ref<AgentsGroupFlagController>& controller) {
    // Without a flag the controller is not listed either.
    if (!flag) return;
    ChunkedObjectUtility::UpdateFlag(flag, ChunkingIgnoreType::Fighting, true);
    allDynamicObjectsInZone.Add(Weak<IChunkableObject>(Ref<IChunkableObject>(flag)));
    if (controller) customFlagControllers.Add(controller);
}

}  // namespace hollowmere
