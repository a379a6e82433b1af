/*
 * Moves fights between stages and forwards the rewards of chained fights to the object that holds
 * them. A stage change goes to the live level if there is one, and otherwise to the stored record
 * that TryGetFightingLevelData finds. After a defeat the lost fight goes back to PLAYABLE first,
 * and then the repair pass resets won fights that lead into a playable one.
 */
#include "game/definitions/FightDef.h"
#include "game/definitions/GameBalance.h"
#include "game/fights/FightChainRewards.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/flow/FightingLevel.h"
#include "game/fights/flow/FightingLevelData.h"
#include "game/fights/flow/FightingStage.h"
#include "game/gameflow/GameSceneConfig.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WorldData.h"

namespace hollowmere {

bool FightingGameController::TryGetFightingLevelData(const Ref<WorldData>& worldData, std::string_view fightId,
                                                     Ref<FightingLevelData>& data) {
    data = nullptr;
    if (!worldData || fightId.empty()) return false;
    Ref<GameSceneData> owner;
    Ref<GameSceneConfig> config;
    // When the game knows which scene owns the fight, that scene's answer is final, even if it is
    // null. The scan over the scenes is used only when no owner is found or there is no game
    // instance.
    if (MainGame::Instance() && worldData->TryGetGameSceneDataForContent(std::string(fightId), owner, config)) {
        data = owner->FindFightingLevelData(fightId);
        return static_cast<bool>(data);
    }
    for (const Ref<GameSceneData>& scene : worldData->gameSceneDataList) {
        data = scene->FindFightingLevelData(fightId);
        if (data) return true;
    }
    return false;
}

void FightingGameController::ApplyFightingLevelStage(const Ref<WorldData>& worldData, std::string fightId,
                                                     int stageId) {
    if (MainGame::Instance()) {
        // A live level takes the stage itself, and the record is not written here as well.
        if (const Ref<FightingLevel> level = MainGame::GetFightingLevel(fightId)) {
            level->ApplyStageId(stageId);
            return;
        }
    }
    Ref<FightingLevelData> record;
    if (TryGetFightingLevelData(worldData, fightId, record)) record->SetCurStageId(stageId);
}

// A fight won before a follow-up that has since been reset to be fought again must be fought again too.
void FightingGameController::RepairChainedFightsLeftAtWinAfterFollowUpReset(Ref<WorldData> worldData) {
    const Ref<WorldData> world = worldData ? worldData : MainGame::GetWorldData();
    const Ref<GameBalance> balance = GameBalance::Me();
    if (!world || !balance) return;
    for (const Ref<FightDef>& fight : balance->fightDefinitions.Snapshot()) {
        if (fight->onWinNextFightId.empty()) continue;
        Ref<FightingLevelData> won;
        Ref<FightingLevelData> next;
        if (!TryGetFightingLevelData(world, fight->id, won)) continue;
        if (!TryGetFightingLevelData(world, fight->onWinNextFightId, next)) continue;
        const bool leftAtWin =
            won->CurStageId() == FightingStageIds::WON || won->CurStageId() == FightingStageIds::WON + 1;
        // If fight A leads to B, B is at PLAYABLE and A stands at WON or WON + 1, then A is set to
        // PLAYABLE. With B at another stage, A keeps its own.
        if (leftAtWin && next->CurStageId() == FightingStageIds::PLAYABLE)
            ApplyFightingLevelStage(world, fight->id, FightingStageIds::PLAYABLE);
    }
}

// Rewards of a chain gather here until they are granted or cleared.
void FightingGameController::AccumulateFightRewards(const List<Ref<Item>>& items) { rewards->Accumulate(items); }

const List<Ref<Item>>& FightingGameController::PendingChainedFightRewards() const { return rewards->Pending(); }

void FightingGameController::ClearPendingRewards() { rewards->Clear(); }

void FightingGameController::OnFightRewardTeleportReady() { GrantPendingChainedFightRewards(); }

void FightingGameController::GrantPendingChainedFightRewards() { rewards->GrantPending(); }

void FightingGameController::ApplyLostFightStages() {
    if (currentLevel) currentLevel->ApplyStageId(FightingStageIds::PLAYABLE);
    // Must run second, because it looks for follow-ups that are already at PLAYABLE.
    RepairChainedFightsLeftAtWinAfterFollowUpReset(MainGame::GetWorldData());
}

bool FightingGameController::TryOpenChainedPrefightWindow(std::string nextFightId, int customStageid) {
    return rewards->TryOpenPrefightWindow(nextFightId, customStageid);
}

}  // namespace hollowmere
