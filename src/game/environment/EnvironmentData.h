#pragma once

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"

namespace hollowmere {

// The saved state of the clock.
class EnvironmentData : public Object {
public:
    static constexpr int DAYS_PER_WEEK = 6;

    int Day() const { return day; }
    // The day of the week of a day count, from 1.
    static int GetDayNumberFromDay(int dayCount) {
        return dayCount % DAYS_PER_WEEK == 0 ? DAYS_PER_WEEK : dayCount % DAYS_PER_WEEK;
    }
    int CurrentDayNumber() const { return GetDayNumberFromDay(day); }
    // The number of the day to come, which may be overridden so that days are skipped.
    int NextDayNumber() const;
    // From today's number forward to the next day's, 1 to 6.
    int GetDiffInDaysBetweenCurrentAndNext() const;

    std::string timeOfDayPresetName;

private:
    REFLECTED(EnvironmentData);
    int day = 0;
};

}  // namespace hollowmere
