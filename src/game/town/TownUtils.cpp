/*
 * Repairs the houses of the town scene and turns finished ones into town quality. RepairHouse
 * works through a house's repairable parts, announces a change only when a part was repaired, and
 * raises the quality held by the town system. RepairWholeTown applies it to each house of the
 * scene, all stages at once.
 */
#include "game/town/TownUtils.h"

#include "game/definitions/WSODef.h"
#include "game/gameflow/MainGame.h"
#include "game/saves/GameSave.h"
#include "game/town/TownSave.h"
#include "game/town/TownSystem.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WsoData.h"
#include "game/world/data/WsoRepairablePartData.h"

namespace hollowmere::TownUtils {

namespace {

constexpr std::string_view TOWN_SCENE_ID = "RuinedTemple";

}  // namespace

int RepairHouse(const Ref<WsoData>& house, int stageIndex) {
    const Ref<WSODef> definition = house ? house->Definition() : nullptr;
    const Ref<ConstructorPartReplacementConfig> replacements = definition ? definition->ReplacementConfig() : nullptr;
    if (!replacements) return 0;
    const Ref<WsoRepairablePartData> parts = house->GetComponentData<WsoRepairablePartData>();
    if (!parts) {
        Log::Warning("[Wso] Cannot repair - no WsoRepairablePartData component on " + house->id);
        return 0;
    }
    const int repaired =
        stageIndex == -1 ? parts->RepairAllStages(replacements) : parts->RepairStage(stageIndex, replacements);
    if (repaired > 0) {
        house->NotifyRepairStateChanged();
        Log::Message("[Wso] Repaired {0} parts of {1}", repaired, house->id);
    }
    // Tested even when this call repaired nothing, so a house that was whole already can still
    // earn its quality. The flag keeps it from being counted twice, and a house without stages
    // earns none.
    if (!parts->Stages().IsEmpty() && parts->AreAllStagesRepaired() && !parts->isTownQualityAdded) {
        parts->isTownQualityAdded = true;
        const Ref<GameSave> save = TownSave::Running();
        if (save && save->townSystem)
            save->townSystem->SetQuality(save->townSystem->Quality() + definition->townQuality);
    }
    return repaired;
}

void RepairWholeTown() {
    const Ref<GameSave> save = TownSave::Running();
    if (!save || !save->worldData) return;
    // The loop runs over a copy of the list, so a repair that alters the scene's houses cannot
    // disturb it.
    for (const Ref<WsoData>& house : save->worldData->GetWsoDataForScene(TOWN_SCENE_ID).Snapshot()) {
        RepairHouse(house, -1);
    }
}

}  // namespace hollowmere::TownUtils
