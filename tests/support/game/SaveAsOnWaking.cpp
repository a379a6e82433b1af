/*
 * Saves a game only once the free disk space has been asked for and the worker tasks are done.
 */
#include "support/game/SaveAsOnWaking.h"

#include "engine/tasks/WorkerTask.h"
#include "game/saves/SaveSystem.h"

namespace hollowmere {

void ReadTheFreeDiskSpace() {
    SaveSystem::PrefetchFreeDiskSpace();
    WaitForAllWorkerTasks();
    // Delivered after the wait, so messages the tasks queued are included.
    Log::DeliverQueued();
}

void SaveAsOnWaking(const Ref<SaveSlotData>& slotData, const Ref<GameSave>& gameSave, Callback<> onSaved,
                    Callback<> onFailed) {
    ReadTheFreeDiskSpace();
    SaveSystem::Save(slotData, gameSave, std::move(onSaved), std::move(onFailed));
}

}  // namespace hollowmere
