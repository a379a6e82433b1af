#include "game/world/objects/ConstructorPart.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(ConstructorPartChildData, Object) {
    FIELD(canNotBeBaked);
    FIELD(pathToObject);
    FIELD(lut);
}

REFLECT(ConstructorPart, Behaviour) { FIELD(constructorPartChildData); }

}  // namespace hollowmere
