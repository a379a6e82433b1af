#pragma once

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"

namespace hollowmere {

// The saved state of the weather.
class WeatherData : public Object {
public:
    // The share of a day spent in the current phase.
    float currentPhaseLen = 0;
    std::string stateName;
    // Switched on by hand, beside the rolled weather.
    List<std::string> enabledWeatherComponents;
    // A forced weather stops the rolls.
    bool hasForceState = false;
    bool isSoundEnabled = false;
    bool isIndoorSfxEnabled = false;
    bool isWeatherPausedByTimeOfDay = false;
    bool isWeatherPausedByCinematics = false;

private:
    REFLECTED(WeatherData);
};

}  // namespace hollowmere
