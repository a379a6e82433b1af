/*
 * Registers the two vector forms for reflection; only the value is listed, not the event.
 */
#include "game/foundation/VariableNotificator.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(VariableNotificator<Vector2>) { FIELD(value).ShortForm(); }
REFLECT(VariableNotificator<Vector3>) { FIELD(value).ShortForm(); }

}  // namespace hollowmere
