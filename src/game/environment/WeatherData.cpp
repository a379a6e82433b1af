/*
 * Lists every field of the saved weather record for reflection; a field added to the class needs a
 * line here too.
 */
#include "game/environment/WeatherData.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(WeatherData, Object) {
    FIELD(currentPhaseLen);
    FIELD(stateName);
    FIELD(enabledWeatherComponents);
    FIELD(hasForceState);
    FIELD(isSoundEnabled);
    FIELD(isIndoorSfxEnabled);
    FIELD(isWeatherPausedByTimeOfDay);
    FIELD(isWeatherPausedByCinematics);
}

}  // namespace hollowmere
