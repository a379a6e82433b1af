/*
 * Both functions are stateless, so the caller stores the sum: 1.5 advanced by 0.5 gives 2.0, or
 * 1.5 while paused.
 */
#include "game/fights/CombatPauseClock.h"

namespace hollowmere {

float CombatPauseClock::Advance(float elapsed, float deltaTime, bool isPaused) {
    if (isPaused || deltaTime <= 0) return elapsed;
    return elapsed + deltaTime;
}

// A wait that is already over still reports false during a pause.
bool CombatPauseClock::IsDelayComplete(float elapsed, float duration, bool isPaused) {
    return !isPaused && elapsed >= duration;
}

}  // namespace hollowmere
