#pragma once

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"

namespace hollowmere {

class EnvironmentEngine;
class WeatherSystem;
class VendorSystem;
class TownSystem;

// The saved state of the clock, and the end-of-day steps that pass the time on to the player, weather and town.
class EnvironmentData : public Object {
public:
    static constexpr int MINUTES_PER_DAY = 1440;
    static constexpr int SECONDS_PER_MINUTE = 60;
    static constexpr int DAYS_IN_WEEK = 6;

    float TimeOfDay() const { return timeOfDay; }
    void SetTimeOfDay(float value) { timeOfDay = value; }
    int Day() const { return day; }

    // The day of the week of a day count, from 1.
    static int GetDayNumberFromDay(int dayCount);
    int CurrentDayNumber() const { return GetDayNumberFromDay(day); }
    // The number of the day to come, which a constant may override so that days are skipped.
    int NextDayNumber() const;
    // From today's number forward to the next day's, 1 to 6.
    int GetDiffInDaysBetweenCurrentAndNext() const;
    // The id of an int constant holding the day number that the next day jumps to.
    void OverrideNextDayNumber(std::string constantId) { overrodeNextDay = std::move(constantId); }

    Ref<hollowmere::EnvironmentEngine> EnvironmentEngine() const;

    void PrepareForGame(float dayInMinutes);
    // Passes a step of the clock, as a fraction of a day, to the player's energy and to the weather.
    void HandleTimeOfDayChanged(float dayDelta);
    // Begins the next day, jumping to the overridden day number if one is set, and closes the town's day.
    void AddToDay();

    // How fast the clock runs by day, against `gameplayDayInMinutes`. The first day's list slows the daylight while a
    // new keeper works through it; every new day runs at the full pace again. It is saved, since a nap by day wakes
    // to a save on the same day, whose daylight must go on at the pace it had.
    float DaylightPace() const { return daylightPace; }
    void SetDaylightPace(float pace);

    float gameplayDayInMinutes = 5;
    std::string timeOfDayPresetName = "outdoor";

private:
    REFLECTED(EnvironmentData);

    float timeOfDay = 0.5f;
    int day = 1;
    std::string overrodeNextDay;
    float daylightPace = 1;

    static inline Weak<hollowmere::EnvironmentEngine> envEngineCache;
    static inline Weak<WeatherSystem> weatherSystemCache;
    static inline Weak<VendorSystem> vendorSystemCache;
    static inline Weak<TownSystem> townSystemCache;
};

}  // namespace hollowmere
