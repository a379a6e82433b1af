#include "game/fights/flow/FightingStage.h"

#include "engine/reflect/Reflect.h"
#include "game/streaming/chunks/BakedChunkableObjectComponentData.h"
#include "game/streaming/chunks/ChunkableObjectComponent.h"

namespace hollowmere {

REFLECT(FightingStageData) {
    FIELD(id);
    FIELD(enabled);
}

REFLECT(FightingStage, Behaviour) {
    FIELD(stagesData);
    FIELD(bakedData);
    FIELD(disabledBakingContext);
}

REFLECT(FightingStageObjectMapperData) {
    FIELD(id);
    FIELD(go);
}

REFLECT(FightingStageObjectMapper, Behaviour) { FIELD(data); }

}  // namespace hollowmere
