#include "game/crafting/CraftComponent.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(CraftComponent, Object) {}

}  // namespace hollowmere
