#include "game/environment/IndoorAreaData.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(IndoorAreaData::Box) {
    FIELD(center);
    FIELD(size);
}

REFLECT(IndoorAreaData, Object) {
    FIELD(id);
    FIELD(bounds);
}

bool IndoorAreaData::ContainsXZ(Vector3 worldPos) const {
    return bounds.Any([worldPos](const Box& box) {
        return Math::Abs(worldPos.x - box.center.x) <= box.size.x / 2 &&
               Math::Abs(worldPos.z - box.center.z) <= box.size.z / 2;
    });
}

float IndoorAreaData::GetXZArea() const {
    float area = 0;
    for (const Box& box : bounds) area += Math::Abs(box.size.x * box.size.z);
    return area;
}

}  // namespace hollowmere
