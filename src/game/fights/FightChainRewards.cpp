/*
 * Pays out what a won fight earns and leads on to the next fight of a chain. CollectVictoryRewards
 * settles the mercenary contract, gives tech points and returns the items; Accumulate merges items
 * into the pending list, and GrantPending drops that list in front of the player. TryContinue goes
 * through the controller to ask for the next pre-fight window, and TryOpenPrefightWindow checks
 * the level and gives the window StartChainedFight as its start action. The current and last
 * played levels are read from the shared controller.
 */
#include "game/fights/FightChainRewards.h"

#include "game/definitions/FightDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/MercenariesDef.h"
#include "game/expressions/MireExpression.h"
#include "game/fights/FightInterface.h"
#include "game/fights/FightWindows.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/MilitaryBaseData.h"
#include "game/fights/flow/AlliesSpawn.h"
#include "game/fights/flow/FightingLevel.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/items/NeedItemData.h"
#include "game/items/drops/DropSystem.h"
#include "game/navigation/graphs/GdPointsData.h"
#include "game/player/PlayerData.h"
#include "game/progression/GlobalEventsSystem.h"
#include "game/ui/windows/fights/UIPrefightWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

namespace {

// Added to the player's height, so that rewards start a little above that position.
constexpr float REWARD_DROP_LIFT = 0.5f;

Ref<FightDef> FightDefinitionOf(std::string_view levelId) {
    const Ref<GameBalance> balance = GameBalance::Me();
    if (!balance) return nullptr;
    return balance->fightDefinitions.Find([&](const Ref<FightDef>& fight) { return fight->id == levelId; });
}

// An empty id, a missing world or missing points all give null, so callers need a single check.
Ref<GDPointData> GdPointOf(std::string_view pointId) {
    const Ref<WorldData> world = MainGame::GetWorldData();
    if (pointId.empty() || !world || !world->gdPointsData) return nullptr;
    return world->gdPointsData->GetGDPointDataById(pointId);
}

}  // namespace

// Keeps one entry per item id: 3 held and 2 more of the same id become 5. An id not yet held gets
// a new Item, so later additions do not change the count of the caller's own item.
void FightChainRewards::Accumulate(const List<Ref<Item>>& rewards) {
    for (const Ref<Item>& reward : rewards) {
        const Ref<Item> same =
            pendingChainedFightRewards.Find([&](const Ref<Item>& held) { return held->id == reward->id; });
        if (same)
            same->SetCount(same->Count() + reward->Count());
        else
            pendingChainedFightRewards.Add(New<Item>(reward->id, reward->Count()));
    }
}

// Meant to run once per victory, since each run gives the tech points again. The items are only
// returned, and handing them out is up to the caller. The contract is settled first, so it is used
// up even when the fight has no definition.
List<Ref<Item>> FightChainRewards::CollectVictoryRewards() {
    SettleMercenaries();
    List<Ref<Item>> rewards;
    const Ref<FightDef> fight = FightDefinitionOf(controller.CurrentLevelId());
    if (!fight) return rewards;
    for (const Ref<NeedItemData>& reward : fight->rewards) rewards.Add(New<Item>(reward->Id(), reward->GetCount()));
    GrantTechPointsToBaseZombieFighters(fight);
    return rewards;
}

// A contract pays for one won fight.
void FightChainRewards::SettleMercenaries() {
    const Ref<MilitaryBaseData> militaryBase = FightingGameController::MilitaryBase();
    if (!militaryBase || !militaryBase->IsMercenaryPayed()) return;
    const std::string contractId = militaryBase->ResolveContractPaymentId();
    const Ref<MercenariesDef> contract =
        contractId.empty() ? nullptr : GameBalance::Me()->GetDataOrNull<MercenariesDef>(contractId);
    if (contract)
        for (const Ref<MireExpression>& expression : contract->afterWinExpr) expression->Evaluate();
    // Cleared even when no contract was found, and only after the id has been resolved and the win
    // expressions have run.
    militaryBase->SetIsMercenaryPayed(false);
}

void FightChainRewards::GrantTechPointsToBaseZombieFighters(const Ref<FightDef>& fight) {
    const int red = fight->techRed->EvaluateInt();
    const int green = fight->techGreen->EvaluateInt();
    const int blue = fight->techBlue->EvaluateInt();
    // Stops only when all three amounts are below 1. With 0, 2 and 0 the method goes on and passes
    // the zeros along.
    if (red < 1 && green < 1 && blue < 1) return;
    const Ref<WorldData> world = MainGame::GetWorldData();
    const Ref<FightingLevel> level = controller.CurrentLevel();
    if (!level || !world) return;
    for (const Weak<AlliesSpawn>& spawn : level->AlliesSpawns().Snapshot()) {
        if (!spawn) continue;
        for (const Ref<WgoData>& fighter : spawn->Fighters()) {
            // A fighter on the level is a separate record that names its zombie at the base by id.
            // The points go to that zombie, and fighters without the id are passed over.
            const std::string baseId = fighter->GameResStrIfMade().Get("base_zombie_fighter_sguid");
            if (baseId.empty()) continue;
            if (const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(world->GetWgoData(SGuid::Parse(baseId))))
                zombie->DoTechPointsReward(fighter, red, green, blue);
        }
    }
}

// Clearing the list after the drop keeps a second call from handing out the same items again.
void FightChainRewards::GrantPending() {
    if (pendingChainedFightRewards.IsEmpty()) return;
    DropInFrontOfKeeper(pendingChainedFightRewards.Snapshot());
    pendingChainedFightRewards.Clear();
}

void FightChainRewards::DropInFrontOfKeeper(const List<Ref<Item>>& items) {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    const Ref<DropSystem> drops = MainGame::Instance() ? MainGame::Instance()->dropSystem : nullptr;
    if (!player || !drops) return;
    const Vector3 at = player->Position();
    const Vector2 facing = player->GetDirection();
    // The facing is flat, so its y is added to the world's z. A player at (10, 0, 5) facing (0, 1)
    // gets the items at (10, 0.5, 6).
    const Vector3 dropPosition{at.x + facing.x, at.y + REWARD_DROP_LIFT, at.z + facing.y};
    for (const Ref<Item>& reward : items) drops->DropItem(reward, player->currentGameSceneId, dropPosition);
}

bool FightChainRewards::TryContinue(int wonStage) {
    const Ref<FightDef> fight = FightDefinitionOf(controller.lastPlayedLevelId);
    // An empty next id marks the end of the chain. False can also mean that the window for the
    // next fight did not open.
    if (!fight || fight->onWinNextFightId.empty()) return false;
    return controller.TryOpenChainedPrefightWindow(fight->onWinNextFightId, wonStage);
}

bool FightChainRewards::TryOpenPrefightWindow(const std::string& nextFightId, int customStageid) {
    // Has to come before the lookup below, which expects the level to be loaded. The checks that
    // follow run before the window opens, so a fight that cannot start is never offered.
    controller.EnsureFightingLevelLoaded(nextFightId);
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
    // Runs only when the player starts the fight, after this method has returned, so the id and
    // stage are captured by value.
    const Callback<> onStart{&controller,
                             [this, nextFightId, customStageid] { StartChainedFight(nextFightId, customStageid); }};
    window->Open(New<UIPrefightWindowData>(nextFightId, onStart, false));
    return true;
}

// The won fight ends behind the black screen; its rewards wait for the end of the chain.
void FightChainRewards::StartChainedFight(const std::string& nextFightId, int wonStage) {
    FightingGameController& fights = controller;
    fights.windows->CloseWindowWithFade({&fights, [&fights, nextFightId, wonStage] {
                                             // Copied before Stop and the start of the next fight,
                                             // because the event below must carry the id of the
                                             // fight that was won.
                                             const std::string wonLevelId = fights.lastPlayedLevelId;
                                             // The stage is applied before Stop, while the won
                                             // level is still the current one.
                                             if (const Ref<FightingLevel> won = fights.CurrentLevel())
                                                 won->ApplyStageId(wonStage);
                                             fights.Stop(false, false);
                                             GlobalEventsSystem::FireTrigger(GlobalEventsSystem::Event::Type::FightWon,
                                                                             wonLevelId);
                                             // Looked up again, since time has passed between the
                                             // check at opening and this moment.
                                             const Ref<FightingLevel> next = MainGame::GetFightingLevel(nextFightId);
                                             if (!next || !GdPointOf(next->levelGdPointId)) return;
                                             const Ref<PlayerData> player = MainGame::GetPlayerData();
                                             // Dropped before the teleport, so the carried item
                                             // stays behind where the player stood.
                                             if (player && player->OverheadCount() > 0) player->DropOverheadItem();
                                             fights.TeleportToLevel(next, next->levelGdPointId, true);
                                             // The pre-fight starts only once the player has been
                                             // sent to the new level.
                                             fights.StartPreFight(nextFightId);
                                         }});
}

}  // namespace hollowmere
