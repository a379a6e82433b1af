#include "game/fights/flow/FightingLine.h"

#include "engine/reflect/Reflect.h"
#include "game/fights/flow/FightingCapturePoint.h"

namespace hollowmere {

REFLECT(FightingSector, Behaviour) { FIELD(point); }

REFLECT(FightingLine, Behaviour) { FIELD(sectors); }

}  // namespace hollowmere
