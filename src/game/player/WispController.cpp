#include "game/player/WispController.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(WispController, Behaviour) { FIELD(id); }

}  // namespace hollowmere
