#include "game/world/objects/WgoMovementAdjustComponent.h"

#include "engine/reflect/Reflect.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {

REFLECT(WgoMovementAdjustComponent, Behaviour) {}

}  // namespace hollowmere
