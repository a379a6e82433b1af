/*
 * Lists both text fields of the record for the reflection system.
 */
#include "game/saves/WgoCustomComponentData.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(WgoCustomComponentData) {
    FIELD(typeName);
    FIELD(json);
}

}  // namespace hollowmere
