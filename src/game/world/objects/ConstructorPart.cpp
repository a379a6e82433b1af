#include "game/world/objects/ConstructorPart.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(ConstructorPartChildData, Object) {
    FIELD(canNotBeBaked);
    FIELD(pathToObject);
    FIELD(localPosition);
    FIELD(localScale);
    FIELD(rotation);
    FIELD(chunkBounds);
    FIELD(lut);
}

REFLECT(ConstructorPartChildObject, Behaviour) {}

REFLECT(ConstructorPart, Behaviour) { FIELD(constructorPartChildData); }

}  // namespace hollowmere
