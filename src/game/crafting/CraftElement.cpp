#include "game/crafting/CraftElement.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(CraftElementBase, Object) { FIELD(count); }
REFLECT(CraftElement, CraftElementBase) {}

}  // namespace hollowmere
