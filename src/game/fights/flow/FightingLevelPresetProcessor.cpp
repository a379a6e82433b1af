#include "game/fights/flow/FightingLevelPresetProcessor.h"

#include "engine/reflect/Reflect.h"
#include "game/fights/flow/FightingLevelPreset.h"

namespace hollowmere {

REFLECT(FightingLevelPresetProcessor, Behaviour) {}

void FightingLevelPresetProcessor::SpawnEnemies(std::string id, int count, Ref<FightingLineData> line) {
    if (!line || !line->isEnabled) return;
    OnEnemiesSpawn(id, count, line);
}

}  // namespace hollowmere
