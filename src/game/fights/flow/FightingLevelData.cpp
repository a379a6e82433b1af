/*
 * Lists the record's fields for reflection and raises the shared change event after each stage
 * write, equal values included.
 */
#include "game/fights/flow/FightingLevelData.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(FightingLevelData, Object) {
    FIELD(id);
    FIELD(curStageId);
}

void FightingLevelData::SetCurStageId(int value) {
    curStageId = value;
    OnFightingLevelDataChanged(this);
}

}  // namespace hollowmere
