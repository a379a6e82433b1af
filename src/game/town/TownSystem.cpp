#include "game/town/TownSystem.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(TownSystem, Object) { FIELD(quality); }

}  // namespace hollowmere
