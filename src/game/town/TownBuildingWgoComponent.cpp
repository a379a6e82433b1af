#include "game/town/TownBuildingWgoComponent.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(TownBuildingWgoComponent, Object) {}

}  // namespace hollowmere
