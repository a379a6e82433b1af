#include "game/town/TownZone.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(TownZone, Behaviour) {}
REFLECT(TownSubZone, Behaviour) { FIELD(id); }

}  // namespace hollowmere
