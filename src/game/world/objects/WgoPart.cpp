#include "game/world/objects/WgoPart.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(WgoPart, Behaviour) { FIELD(spawnConfiguration); }

}  // namespace hollowmere
