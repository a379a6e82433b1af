#include "game/environment/EnvironmentEngine.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT_ENUM(TimeOfDayType);

REFLECT(EnvironmentEngine, Behaviour) {}

}  // namespace hollowmere
