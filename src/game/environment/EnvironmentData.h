#pragma once

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"

namespace hollowmere {

// The saved state of the clock.
class EnvironmentData : public Object {
public:
    static constexpr int DAYS_PER_WEEK = 6;

    int Day() const { return day; }
    // The day of the week, from 1.
    int CurrentDayNumber() const { return day % DAYS_PER_WEEK == 0 ? DAYS_PER_WEEK : day % DAYS_PER_WEEK; }

    std::string timeOfDayPresetName;

private:
    REFLECTED(EnvironmentData);
    int day = 0;
};

}  // namespace hollowmere
