#include "game/world/objects/WgoPartBakedData.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(WgoPartBakedData::WgoPartDockPointsBakedData, Object) {
    FIELD(hash);
    FIELD(dockPoints);
}

REFLECT(WgoPartBakedData::InternalBoundsData) {
    FIELD(hash);
    FIELD(rect);
}

REFLECT(WgoPartBakedData, Object) {
    FIELD(id);
    FIELD(pointsList);
    FIELD(boundsData);
    FIELD(radiusSpehereCutter);
}

const OrderedMap<int, Rect>& WgoPartBakedData::VariationCollisionBoundsRectDict() {
    if (variationCollisionBoundsRectDict.IsEmpty()) {
        for (const InternalBoundsData& bounds : boundsData)
            variationCollisionBoundsRectDict.Set(bounds.hash, bounds.rect);
    }
    return variationCollisionBoundsRectDict;
}

}  // namespace hollowmere
