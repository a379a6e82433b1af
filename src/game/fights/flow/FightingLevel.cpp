#include "game/fights/flow/FightingLevel.h"

#include "engine/reflect/Reflect.h"
#include "game/fights/flow/AlliesSpawn.h"
#include "game/fights/flow/FightingLevelPreset.h"
#include "game/fights/flow/FightingLine.h"
#include "game/gameflow/MainGame.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WorldData.h"

namespace hollowmere {

REFLECT(SerializedStageTemplateRef) {
    FIELD(fightingStageTemplateRef);
    FIELD(stageMask);
}

REFLECT_ENUM(FightinStageWorldObject::ObjType);

REFLECT(FightinStageWorldObject) {
    FIELD(uniqueId);
    FIELD(type);
    FIELD(stageMask);
}

REFLECT(FightingStageWorldZone) {
    FIELD(worldZoneId);
    FIELD(stageMask);
}

REFLECT(FightingLevel, SceneWgoContentPart) {
    FIELD(id);
    FIELD(fightingLevelPreset);
    FIELD(fightingLines);
    FIELD(navigationGraph);
    FIELD(zoneDefineColliders);
    FIELD(borderObjects);
    FIELD(levelGdPointId);
    FIELD(levelWorldZoneId);
    FIELD(fightbackGdPointId);
    FIELD(fightbackAfterWinGdPointId);
    FIELD(isInsideIndoor);
    FIELD(isInsideDungeon);
    FIELD(alliesSpawns);
    FIELD(customSpawnZones);
    FIELD(baseCapturePoint);
    FIELD(hideCapturePoint);
    FIELD(stageTemplatesRefs);
    FIELD(nonTemplateStages);
    FIELD(stageWorldObjects);
    FIELD(stageWorldZones);
    FIELD(bakedData);
    FIELD(disabledBakingContext);
}

const List<Weak<AlliesSpawn>>& FightingLevel::AlliesSpawns() {
    if (alliesSpawns.IsEmpty()) {
        for (const Ref<AlliesSpawn>& spawn : GetSceneObject()->GetComponentsInChildren<AlliesSpawn>())
            alliesSpawns.Add(spawn);
    }
    return alliesSpawns;
}

std::string FightingLevel::EnvironmentPreset() const {
    if (isInsideIndoor) return "indoor";
    return isInsideDungeon ? "dungeons" : "outdoor";
}

// The stage goes into the level's saved record; the level system shows it when the record reports the change.
void FightingLevel::ApplyStageId(int stageId) {
    const std::string worldId = WorldId();
    if (worldId.empty()) {
        Log::Warning("WorldId is not set for fighting level: " + id);
        return;
    }
    currentStageId = stageId;
    const Ref<WorldData> world = MainGame::GetWorldData();
    Ref<GameSceneData> scene;
    if (!world || !world->TryGetGameSceneDataById(worldId, scene)) {
        Log::Warning("GameSceneData is not found for fighting level: " + id);
        return;
    }
    scene->ApplyStageForFightingLevel(id, stageId);
}

}  // namespace hollowmere
