#include "game/navigation/graphs/GDPointData.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(GDPointData, Object) {
    FIELD(id);
    FIELD(position);
    FIELD(enabled);
}

}  // namespace hollowmere
