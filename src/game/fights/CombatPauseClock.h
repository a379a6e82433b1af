#pragma once

namespace hollowmere {

// Time that counts only while the game runs: a wait measured with it stands still through a pause.
class CombatPauseClock {
public:
    static float Advance(float elapsed, float deltaTime, bool isPaused);
    static bool IsDelayComplete(float elapsed, float duration, bool isPaused);
};

}  // namespace hollowmere
