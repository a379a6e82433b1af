#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class GameSave;
class SaveSlotData;

// Continuing a stored game from a menu: the loading overlay covers the screen, then the slot is read.
namespace SaveSlotLoading {

// `onLoaded` gets the save, or none after the overlay has gone again.
void LoadBehindOverlay(Ref<SaveSlotData> slot, Callback<void(Ref<GameSave>)> onLoaded);

}  // namespace SaveSlotLoading

}  // namespace hollowmere
