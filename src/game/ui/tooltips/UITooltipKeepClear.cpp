#include "game/ui/tooltips/UITooltipKeepClear.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(UITooltipKeepClear, UIBehaviour) {}

}  // namespace hollowmere
