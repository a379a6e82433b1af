#include "game/fights/FlagPlacementPoint.h"

#include "engine/reflect/Reflect.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

REFLECT(FlagPlacementPoint, Behaviour) { FIELD(flagStandSpawnTransform); }

}  // namespace hollowmere
