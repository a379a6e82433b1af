#pragma once

#include "game/Prelude.h"

// Muffles the sounds of the world while a modal window is open in play.
namespace hollowmere::InWorldSfxFilterController {

void Init();
void Shutdown();

// The filter glides to its new state, and follows the windows again from the next frame.
void SetEnabled(bool enabled);
void SetEnabledImmediate(bool enabled);
void SyncToGameplayUiState();
bool ShouldEnable();
// Writes the present value to the mixer again.
void Reapply();

}  // namespace hollowmere::InWorldSfxFilterController
