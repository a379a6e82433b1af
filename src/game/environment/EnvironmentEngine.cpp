#include "game/environment/EnvironmentEngine.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT_ENUM(TimeOfDayType);

REFLECT(EnvironmentEngine, Behaviour) {}

void EnvironmentEngine::SetIsPaused(bool value) {
    Log::Message("Set EnvEng IsPaused to [{0}] ", value);
    isPaused = value;
}

}  // namespace hollowmere
