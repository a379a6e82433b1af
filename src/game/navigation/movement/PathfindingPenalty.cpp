/*
 * Registers the penalty's three fields for reflection under their own names.
 */
#include "game/navigation/movement/PathfindingPenalty.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(PathfindingPenalty) {
    FIELD(tag);
    FIELD(isTraversable);
    FIELD(penalty);
}

}  // namespace hollowmere
