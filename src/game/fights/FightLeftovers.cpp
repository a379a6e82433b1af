/*
 * Turns a save made during a fight into one with no fight in progress. Clear first checks whether
 * there is anything to undo and notes the interrupted levels, then returns mercenaries and
 * buildings, removes the marked records, reopens the levels and moves the keeper home. Records
 * made for a fight are recognised by the number that MarkAsFightTemporary sets on them. The list
 * of levels is shared by the last steps, because their stages no longer tell them apart once
 * reopened.
 */
#include "game/fights/FightLeftovers.h"

#include "game/fights/FightingGameController.h"
#include "game/fights/MilitaryBaseData.h"
#include "game/fights/agents/HPComponent.h"
#include "game/fights/flow/FightingLevel.h"
#include "game/fights/flow/FightingLevelData.h"
#include "game/fights/flow/FightingStage.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/navigation/graphs/GdPointsData.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"

namespace hollowmere {

namespace {

// Just these two stages count as interrupted, so levels at any other stage keep it.
bool IsInterrupted(const Ref<FightingLevelData>& level) {
    const int stage = level->CurStageId();
    return stage == FightingStageIds::PRE_FIGHT || stage == FightingStageIds::FIGHT;
}

// Falls back to the default point both when the level is not found and when it names no point.
std::string FightbackPointOf(const std::string& levelId) {
    const Ref<FightingLevel> level = MainGame::GetFightingLevel(levelId);
    if (level && !level->fightbackGdPointId.empty()) return level->fightbackGdPointId;
    return std::string(FightingGameController::DEFAULT_FIGHTBACK_POINT);
}

}  // namespace

void FightLeftovers::MarkAsFightTemporary(const Ref<WgoData>& record) {
    if (record) record->GetGameRes().Set(FIGHT_TEMPORARY_KEY, 1);
}

bool FightLeftovers::IsFightTemporary(const Ref<WgoData>& record) {
    // Marking writes 1, so any value above zero counts as marked. A null record is not temporary.
    return record && record->GameResIfMade().Get(FIGHT_TEMPORARY_KEY) > 0;
}

void FightLeftovers::Clear(const Ref<GameSave>& save) {
    // The order matters: HasLeftovers reads the world data without checking it.
    if (!save || !save->worldData || !HasLeftovers(save)) return;
    // Taken before anything changes. After ReopenLevels sets PLAYABLE, IsInterrupted would no
    // longer find these levels, yet SendKeeperHome still needs them.
    const List<Ref<FightingLevelData>> levels = InterruptedLevels(save);
    ReturnMercenaries(save);
    save->militaryBaseData->ReturnFightBuildingsToBase();
    const int removed = RemoveTemporaryRecords(save);
    ReopenLevels(save, levels);
    // SendKeeperHome takes the first level of the list, so the list must not be empty. If only
    // fighters, buildings or marked records were left over, the keeper stays where he is.
    if (!levels.IsEmpty()) SendKeeperHome(save, levels);
    Log::Message("[FightLeftovers]: cleared an unfinished fight: {0} levels reopened, {1} records removed",
                 levels.Count(), removed);
}

List<Ref<FightingLevelData>> FightLeftovers::InterruptedLevels(const Ref<GameSave>& save) {
    List<Ref<FightingLevelData>> levels;
    for (const Ref<GameSceneData>& scene : save->worldData->gameSceneDataList) {
        for (const Ref<FightingLevelData>& level : scene->fightingLevels) {
            if (level && IsInterrupted(level)) levels.Add(level);
        }
    }
    return levels;
}

// One trace is enough: a listed fighter, a lent building, an interrupted level or a marked record.
// The search through all records comes last, as the longest.
bool FightLeftovers::HasLeftovers(const Ref<GameSave>& save) {
    const Ref<MilitaryBaseData> base = save->militaryBaseData;
    if (base && (!base->Fighters().IsEmpty() || !base->GetFightBuildings().IsEmpty())) return true;
    if (!InterruptedLevels(save).IsEmpty()) return true;
    for (const Ref<GameSceneData>& scene : save->worldData->gameSceneDataList) {
        if (scene->wgoDataList.Any(&FightLeftovers::IsFightTemporary)) return true;
    }
    return false;
}

// Each goes back to the seat the barracks remember for it; one whose record is gone is forgotten. No view has been
// spawned yet to let go of the record as it leaves the field, so that is done here, and the seated one starts anew.
void FightLeftovers::ReturnMercenaries(const Ref<GameSave>& save) {
    const Ref<MilitaryBaseData> base = save->militaryBaseData;
    // Walks a snapshot, so returning a fighter may change the base's own list without disturbing
    // the loop.
    for (const MilitaryBaseFighter& away : base->Fighters().Snapshot()) {
        const Ref<WgoData> fighter = save->worldData->GetWgoData(away.uniqueId);
        if (!fighter) continue;
        fighter->DeInit();
        base->ReturnFighterToContainer(fighter);
    }
    base->ClearFighters();
}

int FightLeftovers::RemoveTemporaryRecords(const Ref<GameSave>& save) {
    int removed = 0;
    for (const Ref<GameSceneData>& scene : save->worldData->gameSceneDataList) {
        // The snapshot is needed because the loop removes records from the scene whose list it
        // walks.
        for (const Ref<WgoData>& record : scene->wgoDataList.Snapshot()) {
            if (!IsFightTemporary(record)) continue;
            record->DeInit();
            save->worldData->RemoveWgoDataFromGameScene(record, true);
            ++removed;
        }
    }
    return removed;
}

// As a cancelled pre-fight leaves it: the level can be fought again, and so can a won fight that led to it.
void FightLeftovers::ReopenLevels(const Ref<GameSave>& save, const List<Ref<FightingLevelData>>& levels) {
    for (const Ref<FightingLevelData>& level : levels) {
        FightingGameController::ApplyFightingLevelStage(save->worldData, level->id, FightingStageIds::PLAYABLE);
    }
    // Runs once, after the loop, so the repair sees all the interrupted levels already reset.
    if (!levels.IsEmpty()) FightingGameController::RepairChainedFightsLeftAtWinAfterFollowUpReset(save->worldData);
}

void FightLeftovers::SendKeeperHome(const Ref<GameSave>& save, const List<Ref<FightingLevelData>>& levels) {
    const Ref<PlayerData> player = save->playerData;
    // With several interrupted levels, the first one found in scene order decides where the keeper
    // goes.
    const std::string pointId = FightbackPointOf(levels.First()->id);
    const Ref<GDPointData> point = save->worldData->gdPointsData->GetGDPointDataById(pointId);
    // Without the point, nothing about the keeper changes: position, scene and health stay as
    // saved.
    if (!point) {
        Log::Warning("[FightLeftovers]: no GD point [{0}] to send the keeper home to", pointId);
        return;
    }
    // Position and scene must change together, or the keeper would stand at one scene's
    // coordinates in another.
    player->position.SetValue(point->Position());
    player->currentGameSceneId = point->GameSceneDataId();
    if (player->hpComponent) player->hpComponent->RestoreFullHp();
}

}  // namespace hollowmere
