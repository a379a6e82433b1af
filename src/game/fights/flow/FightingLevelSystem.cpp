#include "game/fights/flow/FightingLevelSystem.h"

#include "game/fights/flow/FightingLevel.h"
#include "game/fights/flow/FightingLevelData.h"
#include "game/world/data/GameSceneData.h"

namespace hollowmere {

void FightingLevelSystem::UnPrepareFromGame() {
    if (isSubscribedToStageChanges) {
        FightingLevelData::OnFightingLevelDataChanged.Remove(this,
                                                             &FightingLevelSystem::HandleFightingLevelDataChanged);
        isSubscribedToStageChanges = false;
    }
    for (int index = sceneBindings.Count() - 1; index >= 0; --index) {
        const SceneFightingLevelBindings& binding = sceneBindings[index];
        if (!binding.SceneData) continue;
        binding.SceneData->OnFightingLevelDataAdded.Remove(binding.OnAdded);
        binding.SceneData->OnFightingLevelDataRemoved.Remove(binding.OnRemoved);
    }
    sceneBindings.Clear();
    fightingLevelsById.clear();
    spawnedWorldZones.Clear();
}

Ref<FightingLevel> FightingLevelSystem::GetFightingLevel(std::string_view id) const {
    const auto loaded = fightingLevelsById.find(id);
    return loaded != fightingLevelsById.end() ? loaded->second : nullptr;
}

void FightingLevelSystem::HandleFightingLevelDataChanged(Ref<FightingLevelData> levelData) {
    const auto loaded = fightingLevelsById.find(levelData->id);
    if (loaded != fightingLevelsById.end()) loaded->second->ApplyStageIdFromData(levelData->CurStageId());
}

}  // namespace hollowmere
