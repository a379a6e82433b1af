/*
 * Repairs ruined parts of the town by working through a list of records in the current scene.
 * DoRepairLogic makes two passes, ClearWreckage over all records and then PlaceRepaired over all,
 * and finally announces the repair. Nothing here remembers that a repair has run, so a second call
 * goes through every record again.
 */
#include "game/town/TownClusterRepairWgoComponent.h"

#include "engine/reflect/Reflect.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerData.h"
#include "game/progression/GlobalEventsSystem.h"
#include "game/saves/GameSave.h"
#include "game/town/TownSave.h"
#include "game/town/TownUtils.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WsoData.h"

namespace hollowmere {

REFLECT_ENUM(HandleDestroyedWsoMode);

REFLECT(ClusterWgoData, Object) {
    FIELD(wgoId);
    FIELD(position);
}

REFLECT(TownClusterDataDto, Object) {
    FIELD(id);
    FIELD(handleDestroyedWsoMode);
    FIELD(destroyedWgoUniqueIds);
    FIELD(repairedWgoData);
    FIELD(destroyedWsoUniqueIds);
    FIELD(repairedWsoData);
}

REFLECT(TownClusterRepairWgoComponent, Object) {
    FIELD(id);
    FIELD(configurations);
}

void TownClusterRepairWgoComponent::DoRepairLogic() {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    // A missing player is treated like an empty scene id: the ruins stay as they are and no event
    // is fired.
    const std::string sceneId = player ? player->currentGameSceneId : std::string();
    if (sceneId.empty()) {
        Log::Warning("[TownClusterRepairWgoComponent] Current game scene id is empty.");
        return;
    }
    // Every record clears before any places, so that one may build where another took the wreckage away.
    for (const Ref<TownClusterDataDto>& record : configurations) ClearWreckage(*record, sceneId);
    for (const Ref<TownClusterDataDto>& record : configurations) PlaceRepaired(*record, sceneId);
    // Fired once per call and not per record, after the last placement, so listeners meet the
    // finished scene. An empty list of records fires it too.
    GlobalEventsSystem::FireTrigger(GlobalEventsSystem::Event::Type::RepairTownCluster, "");
}

// Wreckage is found by its unique id, so the scene id is not needed here.
void TownClusterRepairWgoComponent::ClearWreckage(const TownClusterDataDto& record, const std::string&) {
    const Ref<WorldData> world = TownSave::World();
    if (!world) return;
    for (const SGuid& wreck : record.destroyedWgoUniqueIds) world->RemoveWgoDataFromGameScene(wreck);
    for (const SGuid& structure : record.destroyedWsoUniqueIds) {
        // The mode covers the whole record but concerns structures only; the objects removed above
        // go in either mode. In the house mode a structure that the world does not know is
        // skipped.
        if (record.handleDestroyedWsoMode == HandleDestroyedWsoMode::Destroy) {
            world->RemoveWsoDataFromGameScene(structure);
        } else if (const Ref<WsoData> house = world->GetWsoData(structure)) {
            TownUtils::RepairHouse(house, -1);
        }
    }
}

// New objects are put into the scene that was current when the repair began, the same for all
// records.
void TownClusterRepairWgoComponent::PlaceRepaired(const TownClusterDataDto& record, const std::string& sceneId) {
    const Ref<WorldData> world = TownSave::World();
    if (!world) return;
    for (const Ref<ClusterWgoData>& entry : record.repairedWgoData) {
        Ref<WgoData> placed;
        if (!entry->wgoId.empty()) world->AddWgoData(entry->wgoId, entry->position, sceneId, {}, placed, false);
    }
    for (const Ref<ClusterWgoData>& entry : record.repairedWsoData) {
        Ref<WsoData> placed;
        // The entries that TownClusterData::ToDto makes for structures have no id and are passed
        // over here.
        if (!entry->wgoId.empty()) world->AddWsoData(entry->wgoId, entry->position, sceneId, placed);
    }
}

}  // namespace hollowmere
