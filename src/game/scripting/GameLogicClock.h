#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// The moment of the game clock that the scheduled logics compare with. A moment is the day count plus the time of day.
struct GameLogicClock {
    int day = 0;
    float timeOfDay = 0;  // 0 to 1
    int dayOfWeek = 1;    // 1 to 6

    static GameLogicClock Now();
    // Schedules keep three decimals, so that repeated periods do not drift.
    static float RoundToMilliDays(float moment);

    float Moment() const { return static_cast<float>(day) + timeOfDay; }
};

}  // namespace hollowmere
