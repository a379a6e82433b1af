#include "game/progression/GlobalEventsSystem.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(GlobalEventsSystem, Object) {}

}  // namespace hollowmere
