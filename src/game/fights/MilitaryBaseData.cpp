#include "game/fights/MilitaryBaseData.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(MilitaryBaseData, Object) {}

}  // namespace hollowmere
