#include "game/fights/flow/FlagStandComponent.h"

#include "engine/reflect/Reflect.h"
#include "game/fights/FlagPlacementPoint.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

REFLECT(WCCD_FlagStandComponent, Object) { FIELD(flagSGuid); }

REFLECT(FlagStandComponent, Behaviour) { FIELD(flagPlacementPoint); }

}  // namespace hollowmere
