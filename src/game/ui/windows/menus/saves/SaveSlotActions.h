#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class GameSave;
class SaveSlotData;

// What the menus do with a stored game.
namespace SaveSlotActions {

// The loading overlay covers the screen, then the slot is read. `onLoaded` gets the save, or none after the overlay has
// gone again.
void LoadBehindOverlay(Ref<SaveSlotData> slot, Callback<void(Ref<GameSave>)> onLoaded);
// From a window that has just closed: the game continues from the slot, or `onFailed` runs.
void ContinueOnNextTick(Ref<SaveSlotData> slot, Callback<> onFailed, Callback<> onContinued = {});
// The yes/no question before a stored game is deleted; no closes the question.
void AskToDelete(Callback<> onYes);

}  // namespace SaveSlotActions

}  // namespace hollowmere
