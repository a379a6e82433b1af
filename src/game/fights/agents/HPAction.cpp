/*
 * Registers HPAction's fields with the reflection system under their own names.
 */
#include "game/fights/agents/HPAction.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(HPAction, Object) {
    FIELD(isValidAction);
    FIELD(hp);
    FIELD(expression);
}

}  // namespace hollowmere
