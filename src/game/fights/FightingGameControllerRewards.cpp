#include "engine/scene/SceneObject.h"
#include "game/definitions/FightDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/MercenariesDef.h"
#include "game/expressions/MireExpression.h"
#include "game/fights/FightInterface.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/FightingTargetsDatabase.h"
#include "game/fights/MilitaryBaseData.h"
#include "game/fights/agents/debug/DebugDummyAgent.h"
#include "game/fights/flow/AlliesSpawn.h"
#include "game/fights/flow/FightingLevel.h"
#include "game/fights/flow/FightingLevelData.h"
#include "game/fights/flow/FightingStage.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/items/NeedItemData.h"
#include "game/items/drops/DropSystem.h"
#include "game/player/PlayerData.h"
#include "game/ui/windows/stations/UIBuildingWindow.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

namespace {

constexpr float REWARD_DROP_LIFT = 0.5f;

Ref<FightDef> FightDefinitionOf(std::string_view levelId) {
    const Ref<GameBalance> balance = GameBalance::Me();
    if (!balance) return nullptr;
    return balance->fightDefinitions.Find([&](const Ref<FightDef>& fight) { return fight->id == levelId; });
}

Ref<FightingLevelData> FindLevelRecord(const Ref<WorldData>& world, std::string_view levelId) {
    for (const Ref<GameSceneData>& scene : world->gameSceneDataList)
        if (const Ref<FightingLevelData> record = scene->FindFightingLevelData(levelId)) return record;
    return nullptr;
}

void ApplyStageToLevel(const Ref<WorldData>& world, const std::string& levelId, int stageId) {
    if (const Ref<FightingLevel> level = MainGame::GetFightingLevel(levelId)) {
        level->ApplyStageId(stageId);
        return;
    }
    if (const Ref<FightingLevelData> record = FindLevelRecord(world, levelId)) record->SetCurStageId(stageId);
}

// A fight won before a follow-up that has since been reset to be fought again must be fought again too.
void RepairChainedFightsLeftAtWinAfterFollowUpReset() {
    const Ref<WorldData> world = MainGame::GetWorldData();
    const Ref<GameBalance> balance = GameBalance::Me();
    if (!world || !balance) return;
    for (const Ref<FightDef>& fight : balance->fightDefinitions) {
        if (fight->onWinNextFightId.empty()) continue;
        const Ref<FightingLevelData> won = FindLevelRecord(world, fight->id);
        const Ref<FightingLevelData> next = FindLevelRecord(world, fight->onWinNextFightId);
        if (!won || !next) continue;
        const bool leftAtWin =
            won->CurStageId() == FightingStageIds::WON || won->CurStageId() == FightingStageIds::WON + 1;
        if (leftAtWin && next->CurStageId() == FightingStageIds::PLAYABLE)
            ApplyStageToLevel(world, fight->id, FightingStageIds::PLAYABLE);
    }
}

}  // namespace

void FightingGameController::AddPendingRewards(const List<Ref<Item>>& rewards) {
    for (const Ref<Item>& reward : rewards) {
        const Ref<Item> same =
            pendingChainedFightRewards.Find([&](const Ref<Item>& pending) { return pending->id == reward->id; });
        if (same)
            same->SetCount(same->Count() + reward->Count());
        else
            pendingChainedFightRewards.Add(New<Item>(reward->id, reward->Count()));
    }
}

List<Ref<Item>> FightingGameController::CollectVictoryRewards() {
    SettleMercenaries();
    List<Ref<Item>> rewards;
    const Ref<FightDef> fight = FightDefinitionOf(CurrentLevelId());
    if (!fight) return rewards;
    for (const Ref<NeedItemData>& reward : fight->rewards) rewards.Add(New<Item>(reward->Id(), reward->GetCount()));
    GrantTechPointsToBaseZombieFighters(fight);
    return rewards;
}

// A contract pays for one won fight.
void FightingGameController::SettleMercenaries() {
    const Ref<MilitaryBaseData> militaryBase = MilitaryBase();
    if (!militaryBase || !militaryBase->IsMercenaryPayed()) return;
    const std::string contractId = militaryBase->ResolveContractPaymentId();
    const Ref<MercenariesDef> contract =
        contractId.empty() ? nullptr : GameBalance::Me()->GetDataOrNull<MercenariesDef>(contractId);
    if (contract)
        for (const Ref<MireExpression>& expression : contract->afterWinExpr) expression->Evaluate();
    militaryBase->isMercenaryPayed = false;
}

void FightingGameController::GrantTechPointsToBaseZombieFighters(const Ref<FightDef>& fight) {
    const int red = fight->techRed->EvaluateInt();
    const int green = fight->techGreen->EvaluateInt();
    const int blue = fight->techBlue->EvaluateInt();
    if (red < 1 && green < 1 && blue < 1) return;
    const Ref<WorldData> world = MainGame::GetWorldData();
    if (!currentLevel || !world) return;
    for (const Weak<AlliesSpawn>& spawn : currentLevel->AlliesSpawns().Snapshot()) {
        if (!spawn) continue;
        for (const Ref<WgoData>& fighter : spawn->Fighters()) {
            const std::string baseId = fighter->GetGameResStr().Get("base_zombie_fighter_sguid");
            if (baseId.empty()) continue;
            if (const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(world->GetWgoData(SGuid::Parse(baseId))))
                zombie->DoTechPointsReward(fighter, red, green, blue);
        }
    }
}

void FightingGameController::HandOutPendingRewards() {
    if (pendingChainedFightRewards.IsEmpty()) return;
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    const Ref<DropSystem> drops = MainGame::Instance() ? MainGame::Instance()->dropSystem : nullptr;
    if (!player || !drops) return;
    const Vector3 at = player->Position();
    const Vector2 facing = player->GetDirection();
    const Vector3 dropPosition{at.x + facing.x, at.y + REWARD_DROP_LIFT, at.z + facing.y};
    for (const Ref<Item>& reward : pendingChainedFightRewards.Snapshot())
        drops->DropItem(reward, player->currentGameSceneId, dropPosition);
    pendingChainedFightRewards.Clear();
}

void FightingGameController::ApplyLostStages() {
    if (currentLevel) currentLevel->ApplyStageId(FightingStageIds::PLAYABLE);
    RepairChainedFightsLeftAtWinAfterFollowUpReset();
}

void FightingGameController::CloseBuildingWindow() {
    const Ref<UIBuildingWindow> window = FindFightInterface<UIBuildingWindow>();
    if (window && window->IsShown()) window->Close();
}

void FightingGameController::OnDebugDummyDestroyed(const Ref<DebugDummyAgent>& dummy) {
    const bool listed = debugDummyAgents.Remove(dummy);
    const bool registered = static_cast<bool>(targetsDatabase->GetTargetInfo(dummy));
    if (registered) targetsDatabase->Unregister(dummy);
    if (listed || registered) OnRedrawDevZombieFightersWindow();
}

void FightingGameController::ClearDebugDummyAgents() {
    if (debugDummyAgents.IsEmpty()) return;
    for (int index = debugDummyAgents.Count() - 1; index >= 0; --index) {
        const Ref<DebugDummyAgent> dummy = debugDummyAgents[index];
        if (!dummy) continue;
        if (targetsDatabase->GetTargetInfo(dummy)) UnregisterTarget(dummy);
        Destroy(dummy->GetSceneObject());
    }
    debugDummyAgents.Clear();
    OnRedrawDevZombieFightersWindow();
}

}  // namespace hollowmere
