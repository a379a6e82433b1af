#include "game/town/TownClusterRepairWgoComponent.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(TownClusterRepairWgoComponent, Object) {}

}  // namespace hollowmere
