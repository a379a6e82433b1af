#include "game/progression/PerkSystemData.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(PerkSystemData, Object) {}

}  // namespace hollowmere
