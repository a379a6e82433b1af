#pragma once

#include "game/Prelude.h"

// The real-time step of the frame, for whatever must still stand while the game is frozen.
namespace MirelightTechnology::MireTime {

float GetUnscaledDeltaTime();
void OverrideUnscaledDeltaTime(float value);
void CancelOverrideUnscaledDeltaTime();

}  // namespace MirelightTechnology::MireTime
