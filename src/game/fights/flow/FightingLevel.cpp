#include "game/fights/flow/FightingLevel.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(FightingLevel, SceneWgoContentPart) { FIELD(id); }

}  // namespace hollowmere
