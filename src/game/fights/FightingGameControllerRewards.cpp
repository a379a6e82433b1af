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
#include "game/gameflow/GameSceneConfig.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/items/NeedItemData.h"
#include "game/items/drops/DropSystem.h"
#include "game/navigation/graphs/GdPointsData.h"
#include "game/player/PlayerData.h"
#include "game/progression/GlobalEventsSystem.h"
#include "game/ui/windows/fights/UIPrefightWindow.h"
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

Ref<GDPointData> GdPointOf(std::string_view pointId) {
    const Ref<WorldData> world = MainGame::GetWorldData();
    if (pointId.empty() || !world || !world->gdPointsData) return nullptr;
    return world->gdPointsData->GetGDPointDataById(pointId);
}

}  // namespace

bool FightingGameController::TryGetFightingLevelData(const Ref<WorldData>& worldData, std::string_view fightId,
                                                     Ref<FightingLevelData>& data) {
    data = nullptr;
    if (!worldData || fightId.empty()) return false;
    Ref<GameSceneData> owner;
    Ref<GameSceneConfig> config;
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
        if (leftAtWin && next->CurStageId() == FightingStageIds::PLAYABLE)
            ApplyFightingLevelStage(world, fight->id, FightingStageIds::PLAYABLE);
    }
}

void FightingGameController::AccumulateFightRewards(const List<Ref<Item>>& rewards) {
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
    militaryBase->SetIsMercenaryPayed(false);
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
            const std::string baseId = fighter->GameResStrIfMade().Get("base_zombie_fighter_sguid");
            if (baseId.empty()) continue;
            if (const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(world->GetWgoData(SGuid::Parse(baseId))))
                zombie->DoTechPointsReward(fighter, red, green, blue);
        }
    }
}

void FightingGameController::OnFightRewardTeleportReady() { GrantPendingChainedFightRewards(); }

void FightingGameController::GrantPendingChainedFightRewards() {
    if (pendingChainedFightRewards.IsEmpty()) return;
    DoRewardForTheFight(pendingChainedFightRewards.Snapshot());
    pendingChainedFightRewards.Clear();
}

void FightingGameController::DoRewardForTheFight(const List<Ref<Item>>& items) {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    const Ref<DropSystem> drops = MainGame::Instance() ? MainGame::Instance()->dropSystem : nullptr;
    if (!player || !drops) return;
    const Vector3 at = player->Position();
    const Vector2 facing = player->GetDirection();
    const Vector3 dropPosition{at.x + facing.x, at.y + REWARD_DROP_LIFT, at.z + facing.y};
    for (const Ref<Item>& reward : items) drops->DropItem(reward, player->currentGameSceneId, dropPosition);
}

void FightingGameController::ApplyLostFightStages() {
    if (currentLevel) currentLevel->ApplyStageId(FightingStageIds::PLAYABLE);
    RepairChainedFightsLeftAtWinAfterFollowUpReset(MainGame::GetWorldData());
}

bool FightingGameController::TryContinueChainedFight(int stage) {
    const Ref<FightDef> fight = FightDefinitionOf(lastPlayedLevelId);
    if (!fight || fight->onWinNextFightId.empty()) return false;
    return TryOpenChainedPrefightWindow(fight->onWinNextFightId, stage);
}

bool FightingGameController::TryOpenChainedPrefightWindow(std::string nextFightId, int customStageid) {
    EnsureFightingLevelLoaded(nextFightId);
    const Ref<FightingLevel> next = MainGame::GetFightingLevel(nextFightId);
    if (!next) {
        Log::Error("Can't get fighting level with id: " + nextFightId);
        return false;
    }
    if (!next->IsValid()) {
        Log::Error("Fighting level [" + nextFightId + "] is not valid!");
        return false;
    }
    if (!GdPointOf(next->levelGdPointId)) {
        Log::Error("Can't find GD point data with id [" + next->levelGdPointId + "]!");
        return false;
    }
    const Ref<UIPrefightWindow> window = FindFightInterface<UIPrefightWindow>();
    if (!window) {
        Log::Error("FightingGameController: the pre-fight window is missing");
        return false;
    }
    const Callback<> onStart{this,
                             [this, nextFightId, customStageid] { StartChainedFight(nextFightId, customStageid); }};
    window->Open(New<UIPrefightWindowData>(nextFightId, onStart, false));
    return true;
}

// The won fight ends behind the black screen; its rewards wait for the end of the chain.
void FightingGameController::StartChainedFight(std::string nextFightId, int wonStage) {
    CloseWindowWithFade({this, [this, nextFightId, wonStage] {
                             const std::string wonLevelId = lastPlayedLevelId;
                             if (currentLevel) currentLevel->ApplyStageId(wonStage);
                             Stop(false, false);
                             GlobalEventsSystem::FireTrigger(GlobalEventsSystem::Event::Type::FightWon, wonLevelId);
                             const Ref<FightingLevel> next = MainGame::GetFightingLevel(nextFightId);
                             if (!next || !GdPointOf(next->levelGdPointId)) return;
                             const Ref<PlayerData> player = MainGame::GetPlayerData();
                             if (player && player->OverheadCount() > 0) player->DropOverheadItem();
                             TeleportToLevel(next, next->levelGdPointId, true);
                             StartPreFight(nextFightId);
                         }});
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
