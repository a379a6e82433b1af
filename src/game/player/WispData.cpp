/*
 * Registers the fields of WispData with the reflection system by name.
 */
#include "game/player/WispData.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(WispData, Object) {
    FIELD(wispId);
    FIELD(linkedWgoId);
}

}  // namespace hollowmere
