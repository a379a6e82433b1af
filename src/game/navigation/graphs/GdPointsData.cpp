#include "game/navigation/graphs/GdPointsData.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(GdPointsData, Object) {}

}  // namespace hollowmere
