/*
 * Decides when a long loading loop gives up a frame, from one shared flag and the loop's index.
 */
#include "game/streaming/pools/BackgroundLoading.h"

#include "engine/tasks/Waits.h"
#include "game/gameflow/GameShutdown.h"

namespace hollowmere::BackgroundLoading {
namespace {

bool isActive = false;
constexpr int YIELD_EVERY_MULTIPLIER = 1;

}  // namespace

bool IsActive() { return isActive; }

void SetIsActive(bool value) { isActive = value; }

int YieldEveryMultiplier() { return YIELD_EVERY_MULTIPLIER; }

// With a base of 5 and a multiplier of 1, indices 5, 10 and 15 yield. A base of zero or less never
// does, and the check on `every` also keeps the modulo from dividing by zero.
bool ShouldYield(int index, int yieldEveryBase) {
    if (!isActive) return false;
    const int every = yieldEveryBase * YieldEveryMultiplier();
    return every > 0 && index % every == 0;
}

Task<> YieldIfNeeded(int index, int yieldEveryBase) {
    const CancellationToken token = GameShutdown::Token();
    token.ThrowIfCancellationRequested();
    if (ShouldYield(index, yieldEveryBase)) co_await NextFrame(token);
}

}  // namespace hollowmere::BackgroundLoading
