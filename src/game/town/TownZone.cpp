#include "game/town/TownZone.h"

#include "engine/reflect/Reflect.h"
#include "game/town/MapZone.h"

namespace hollowmere {

REFLECT(MapZone, Behaviour) { FIELD(id); }

REFLECT(TownZone, Behaviour) {}
REFLECT(TownSubZone, Behaviour) { FIELD(id); }

}  // namespace hollowmere
