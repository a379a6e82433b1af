#pragma once

#include "engine/tasks/Task.h"
#include "game/Prelude.h"

namespace hollowmere {

// While the start-up preload runs, long loading loops let a frame pass now and then, so the loading screen moves.
namespace BackgroundLoading {

bool IsActive();
void SetIsActive(bool value);
int YieldEveryMultiplier();

bool ShouldYield(int index, int yieldEveryBase);
// Throws the cancellation error once a shutdown was asked for.
Task<> YieldIfNeeded(int index, int yieldEveryBase);

}  // namespace BackgroundLoading

}  // namespace hollowmere
