#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class GameSave;
class SaveSlotData;

// Asks for the free disk space as going to sleep does, and waits for the answer.
void ReadTheFreeDiskSpace();

// Saves the way waking up does: the sleep before it has read the free disk space, so the save can check it.
// Time in the game stands still meanwhile.
void SaveAsOnWaking(const Ref<SaveSlotData>& slotData, const Ref<GameSave>& gameSave, Callback<> onSaved = {},
                    Callback<> onFailed = {});

}  // namespace hollowmere
