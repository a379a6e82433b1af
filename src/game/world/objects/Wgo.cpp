#include "game/world/objects/Wgo.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(Wgo, Behaviour) {}

}  // namespace hollowmere
