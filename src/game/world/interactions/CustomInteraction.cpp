#include "game/world/interactions/CustomInteraction.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(CustomInteraction, Object) {
    FIELD(condition);
    FIELD(execution);
    FIELD(hint);
}

}  // namespace hollowmere
