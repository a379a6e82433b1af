#include "game/fights/flow/FightingLevel.h"

#include "engine/reflect/Reflect.h"
#include "game/fights/flow/FightingLevelPreset.h"
#include "game/fights/flow/FightingLine.h"

namespace hollowmere {

REFLECT(FightingLevel, SceneWgoContentPart) {
    FIELD(id);
    FIELD(fightingLevelPreset);
    FIELD(fightingLines);
}

}  // namespace hollowmere
