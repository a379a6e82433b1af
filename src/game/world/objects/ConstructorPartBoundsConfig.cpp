#include "game/world/objects/ConstructorPartBoundsConfig.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(ConstructorPartBoundsCollection::Entry) {
    FIELD(assetPath);
    FIELD(localBounds);
}

REFLECT(ConstructorPartBoundsCollection, Object) { FIELD(entries); }

REFLECT(ConstructorPartBoundsConfig, Asset) { FIELD(boundsCollection); }

}  // namespace hollowmere
