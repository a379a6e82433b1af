/*
 * Ends a fight that is won, lost, lost through the keeper's death or called off, and puts the
 * world back in order. The first finish to arrive raises wasFinishedOnce, which turns later ones
 * away, and opens an end window. When that window closes, its callbacks apply the level's stage,
 * call Stop and then fire the matching global event, unless a won fight leads on to a chained one.
 * Stop ends the running sequences before it clears targets, level and records, and lets go of
 * currentLevel only after the steps that read it. CancelPreFight is the shorter way out before the
 * fight proper.
 */
#include "engine/tasks/Waits.h"
#include "game/audio/MireAudio.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/fights/FightChainRewards.h"
#include "game/fights/FightInterface.h"
#include "game/fights/FightKeeperEscort.h"
#include "game/fights/FightSpawnQueue.h"
#include "game/fights/FightWindows.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/FightingTargetsDatabase.h"
#include "game/fights/FlagPlacementPoint.h"
#include "game/fights/MilitaryBaseData.h"
#include "game/fights/agents/AgentsGroupBehaviourController.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/ICombatEntity.h"
#include "game/fights/agents/commands/GoToDestinationModifier.h"
#include "game/fights/flow/AgentsGroupFlagController.h"
#include "game/fights/flow/FightEndWindows.h"
#include "game/fights/flow/FightingCapturePoint.h"
#include "game/fights/flow/FightingLevel.h"
#include "game/fights/flow/FightingLevelPresetProcessor.h"
#include "game/fights/flow/FightingLine.h"
#include "game/fights/flow/FightingStage.h"
#include "game/fights/flow/FlagStandComponent.h"
#include "game/fights/flow/ZombieGroupViewController.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/progression/GlobalEventsSystem.h"
#include "game/ui/hud/fights/UIFightingOverlay.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

namespace {

void RemoveWgoRecord(const Ref<WgoData>& record) {
    if (const Ref<WorldData> world = MainGame::GetWorldData()) world->RemoveWgoDataFromGameScene(record, true);
}

}  // namespace

// Without a level or a base point the answer is false. Only WildZombie ownership counts here,
// while OnPresetFinished treats every owner other than Player as a loss.
bool FightingGameController::WereWeLost() const {
    const Ref<FightingCapturePoint> base =
        currentLevel ? Ref<FightingCapturePoint>(currentLevel->baseCapturePoint) : nullptr;
    return base && base->ownedByTeamInGame == TeamType::WildZombie;
}

// The chosen fighter containers are cleared even when no level is set. After that a single base
// point outside the player's hands loses the fight, whatever the other lines hold; a level without
// base points counts as won.
void FightingGameController::OnPresetFinished() {
    if (const Ref<MilitaryBaseData> militaryBase = MilitaryBase())
        militaryBase->ClearFighterContainersSelectedForFight();
    if (!currentLevel) return;
    for (const Weak<FightingLine>& line : currentLevel->FightingLines().Snapshot()) {
        if (!line) continue;
        for (const Weak<FightingSector>& sector : line->sectors.Snapshot()) {
            const Ref<FightingCapturePoint> point = sector ? Ref<FightingCapturePoint>(sector->point) : nullptr;
            if (point && point->isBasePoint && point->ownedByTeamInGame != TeamType::Player) {
                FinishAsLost();
                return;
            }
        }
    }
    // The -1 asks for the ordinary won stage.
    FinishAsWon(-1);
}

void FightingGameController::FinishAsLost() {
    if (wasFinishedOnce) return;
    wasFinishedOnce = true;
    // A loss pays nothing, so what earlier fights of a chain held back is dropped as well.
    rewards->Clear();
    Log::Message("GameIsLost");
    windows->OpenEndWindow<FightLoseWindow>({this, [this] {
                                                 windows->CloseWindowWithFade(
                                                     {this, [this] {
                                                          // Copied first, so the event names this fight
                                                          // whatever the steps before it do to the field.
                                                          const std::string levelId = lastPlayedLevelId;
                                                          // Comes before Stop, which lets go of the level and
                                                          // may remove its loaded record.
                                                          ApplyLostFightStages();
                                                          Stop(false, false);
                                                          // Fired after Stop, so listeners find the fight
                                                          // state already Disabled.
                                                          GlobalEventsSystem::FireTrigger(
                                                              GlobalEventsSystem::Event::Type::FightLost, levelId);
                                                      }});
                                             }});
    MireAudio::PlayAndForget("fight_lose");
}

// Called through the hook that RegisterPlayerDeathHook sets. It shares wasFinishedOnce with the
// other endings, so a keeper who dies after the fight is decided opens no second window.
void FightingGameController::OnPlayerDeathAnimationFinished() {
    if (wasFinishedOnce) return;
    wasFinishedOnce = true;
    rewards->Clear();
    windows->OpenEndWindow<FightDeadWindow>(
        {this, [this] {
             windows->CloseWindowWithFade(
                 {this,
                  [this] {
                      const std::string levelId = lastPlayedLevelId;
                      ApplyLostFightStages();
                      Stop(false, false);
                      GlobalEventsSystem::FireTrigger(GlobalEventsSystem::Event::Type::FightLost, levelId);
                      // The keeper's animation leaves the death pose only after Stop has cleared
                      // the fight around him. It is looked up anew, since it may be missing by
                      // then.
                      if (const Ref<PlayerAnimation> animation = FightKeeperEscort::KeeperAnimation())
                          animation->SetTrigger(PlayerAnimation::PlayerDeathExitTriggerId());
                  }},
                 {this, [] {
                      if (const Ref<PlayerController> player = MainGame::GetPlayerController())
                          player->SetControlTakenType(TakenControlType::ByDeath, true);
                  }});
         }});
    MireAudio::PlayAndForget("fight_lose");
}

// Prepares the rewards and the stage at once, but applies the stage and stops the fight only when
// the win window is closed. The enemies die in the meantime, in VictoryKillSequence.
void FightingGameController::FinishAsWon(int customStageid) {
    if (wasFinishedOnce) return;
    fightLoop = {};
    wasFinishedOnce = true;
    // Enemies still waiting to spawn are dropped, so none walks in behind the win window.
    spawns->Clear();
    Log::Message("GameIsWon");
    rewards->Accumulate(rewards->CollectVictoryRewards());
    // For example, -1 becomes WON, while a custom stage of 7 stays 7.
    const int stage = customStageid == -1 ? FightingStageIds::WON : customStageid;
    windows->OpenEndWindow<FightWinWindow>({this, [this, stage] {
                                                // When the chain goes on, this returns early: no
                                                // fade, no Stop and no FightWon event from here.
                                                if (rewards->TryContinue(stage)) return;
                                                windows->CloseWindowWithFade(
                                                    {this, [this, stage] {
                                                         const std::string levelId = lastPlayedLevelId;
                                                         // The level has to be staged before Stop, which sets
                                                         // currentLevel to null.
                                                         if (currentLevel) currentLevel->ApplyStageId(stage);
                                                         Stop(false, true);
                                                         GlobalEventsSystem::FireTrigger(
                                                             GlobalEventsSystem::Event::Type::FightWon, levelId);
                                                     }});
                                            }});
    // The handle is kept so that StopSequences can cut the deaths short if the window is closed
    // early.
    victoryKill = StartRoutine(VictoryKillSequence(VICTORY_ENEMY_KILL_DURATION));
    MireAudio::PlayAndForget("fight_win");
}

// Spreads the deaths of up to twelve enemies over the duration and removes the others at once.
// With 30 enemies, 18 vanish and 12 die about 0.067 s apart, the last after roughly 0.73 s. With 5
// the step is 0.16 s and the last dies after 0.64 s.
Routine FightingGameController::VictoryKillSequence(float totalDuration) {
    List<Ref<FightingAgent>> enemies;
    for (const Ref<ICombatEntity>& entity : targetsDatabase->GetTargetsByTeam(TeamType::WildZombie).Snapshot()) {
        const Ref<Wgo> view = As<Wgo>(entity);
        const Ref<FightingAgent> agent = view ? view->GetComponentInChildren<FightingAgent>() : nullptr;
        if (agent) enemies.Add(agent);
    }
    // Also keeps the division by shown below from dividing by zero.
    if (enemies.IsEmpty()) co_return;
    const int shown = std::min(enemies.Count(), VICTORY_ENEMY_VISUAL_KILL_COUNT);
    for (int index = 0; index < enemies.Count(); ++index) {
        if (index < shown) {
            // Those still to die stand still until their turn comes, instead of fighting on.
            enemies[index]->ClearCommand();
            enemies[index]->PauseMovement();
        } else {
            DespawnEnemyWithoutDeath(enemies[index]);
        }
    }
    const float step = totalDuration / static_cast<float>(shown);
    for (int index = 0; index < shown; ++index) {
        const Ref<FightingAgent>& agent = enemies[index];
        // Checked again because an agent can disappear during the waits; its turn then passes
        // without a death.
        if (agent) {
            // Leaves the group before its command is cleared, so the group has no hold on a dying
            // agent.
            if (const Ref<AgentsGroupBehaviourController> group = agent->ParentController()) group->RemoveAgent(agent);
            agent->ClearCommand();
            agent->PlayDying();
        }
        // There is no wait after the last death, and with a duration of zero all of them die
        // without a pause.
        if (index + 1 < shown && step > 0) co_await Seconds(step);
    }
}

// Takes the enemy out of the targets before its view goes, so nothing keeps aiming at it. Its
// dying animation is not played.
void FightingGameController::DespawnEnemyWithoutDeath(const Ref<FightingAgent>& agent) {
    const Ref<Wgo> view = agent ? agent->GetWgo() : nullptr;
    if (!view) return;
    UnregisterTarget(view);
    if (groupViewController) groupViewController->DespawnZombie(view);
}

// Ends the fight from any state, with or without a level. Callers that want a stage applied do so
// beforehand, because the level is let go here.
void FightingGameController::Stop(bool hasCustomAfterFightPos, bool stopAsWon) {
    // The field is emptied before the callback runs, so a callback that leads back into Stop is
    // not called twice and may set a new one.
    if (customFinishCallback) std::exchange(customFinishCallback, {})();
    // Without this, a death animation that ends late could still open the dead window.
    if (const Ref<PlayerAnimation> animation = FightKeeperEscort::KeeperAnimation())
        animation->SetCustomDeathAnimationFinishedCallback({});
    SpearDestinationModifier::ClearAttachedEntities();
    SetFightState(FightState::Disabled);
    isPaused = false;
    windows->HideFightHud();
    if (presetProcessor) presetProcessor->StopPreset();
    SubscribePreset(false);
    StopSequences();
    // A fight broken off without a finish forfeits its rewards. After a win they stay pending
    // beyond this point, and a loss has cleared them already.
    if (!wasFinishedOnce) rewards->Clear();
    ClearDebugDummyAgents();
    UnregisterFightTargets();
    // Read while the level is still set; RemoveLoadedLevelRecord needs the id after currentLevel
    // is null.
    const std::string levelId = CurrentLevelId();
    levelAwaitingTeleportScan.clear();
    const Ref<FightingLevel> level = currentLevel;
    if (level) TearDownLevel();
    ResetNotIgnoredStateForDynamicChunkableObjects();
    DeactivateAllies();
    if (baseDefenseAgentsController) baseDefenseAgentsController->DeInit();
    if (groupViewController) groupViewController->DespawnAllZombies();
    if (level) level->OnStop();
    if (level)
        escort->SetDefault(hasCustomAfterFightPos, stopAsWon);
    else
        escort->Unequip();
    // Cannot come earlier, since TearDownLevel and ClearEnvironment both work on currentLevel.
    currentLevel = nullptr;
    if (const Ref<MilitaryBaseData> militaryBase = MilitaryBase()) militaryBase->SetCountUnpaidMercenaryPower(false);
    RemoveTemporaryWgos();
    DestroyFlagStands();
    MireAudio::StopPlaylist(lastPlayedFightPlaylist);
    MireAudio::PlayPlaylist("gameplay");
    Log::Message("FightingGameController.Stop");
    RemoveLoadedLevelRecord(levelId);
    RestorePlayerAfterFight();
}

// Ends the three routines and forgets their handles. The spawn queue is emptied too, so leftover
// enemies do not appear in the next fight.
void FightingGameController::StopSequences() {
    fightLoop.Stop();
    spawnQueueLoop.Stop();
    victoryKill.Stop();
    fightLoop = {};
    spawnQueueLoop = {};
    victoryKill = {};
    spawns->Clear();
}

// Treats targets in three ways. Persistent ones stay in the world and are only marked as out of
// the fight, dead ones lose just their entry, and living ones are unregistered and lose their
// world record unless they are the keeper or a base fighter.
void FightingGameController::UnregisterFightTargets() {
    // The callback takes the Fighting flag off pruned targets, which the loop below no longer
    // meets.
    targetsDatabase->PruneDeadTargets({this, &FightingGameController::TryRemoveChunkableObjectFromIgnore});
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    const Ref<MilitaryBaseData> militaryBase = MilitaryBase();
    // A copy is walked because the loop removes entries from the database.
    for (const Ref<TargetInfo>& target : targetsDatabase->AllTargets().Snapshot()) {
        const Ref<ICombatEntity> entity = target->Entity();
        // The keeper and his fighters stay in the world, but out of the fight: the sectors that close around them
        // would otherwise move targets that the fight no longer knows.
        if (target->IsPersistent()) {
            if (FightingTargetsDatabase::IsCombatEntityAlive(entity)) entity->SetIsActiveCombatant(false);
            continue;
        }
        if (!FightingTargetsDatabase::IsCombatEntityAlive(entity)) {
            // Removed by entry, as there is no living entity left to unregister by.
            targetsDatabase->RemoveEntry(target);
            continue;
        }
        const SGuid uid = entity->CombatEntityUID();
        const bool isPlayer = player && uid == player->GetGuid();
        const bool isBaseFighter = militaryBase && militaryBase->HasFighterWithUniqueId(uid);
        if (!isPlayer && !isBaseFighter) {
            if (const Ref<WorldData> world = MainGame::GetWorldData()) world->RemoveWgoDataFromGameScene(uid);
        }
        // Runs for those who stay in the world as well, so a base fighter used as a decoy does not
        // keep the decoy's parts.
        if (const Ref<Wgo> view = As<Wgo>(entity)) CleanupCustomDecoyComponents(view);
        UnregisterTarget(entity);
    }
    // Drops the persistent entries too, which the loop passed over.
    targetsDatabase->Clear();
}

// Expects currentLevel to be set; Stop checks that first.
void FightingGameController::TearDownLevel() {
    const Ref<FightingLevel> level = currentLevel;
    level->graphWasInitialized = false;
    level->SetActive(false);
    level->SetBorderObjectsActive(false);
    level->Deactivate();
    level->SetEnabledFlagControllers(false);
    level->ClearFlagStands();
    ClearCustomFlagControllers();
    ClearEnvironment();
    // A breach is noted both on the line and in breachedLines, so the two are reset together.
    for (const Weak<FightingLine>& line : level->FightingLines().Snapshot())
        if (line) line->isLineBreached = false;
    breachedLines.Clear();
}

void FightingGameController::RegisterPlayerDeathHook() {
    const Ref<PlayerAnimation> animation = FightKeeperEscort::KeeperAnimation();
    if (!animation) return;
    // The earlier callback is taken off first, so a repeated call leaves a single hook.
    animation->SetCustomDeathAnimationFinishedCallback({});
    animation->SetCustomDeathAnimationFinishedCallback({this, &FightingGameController::OnPlayerDeathAnimationFinished});
}

void FightingGameController::ReturnFightFlagsAndBuildings() {
    const Ref<MilitaryBaseData> militaryBase = MilitaryBase();
    if (!militaryBase) return;
    for (const Ref<WgoData>& building : militaryBase->FightBuildings()) {
        const Ref<Wgo> view = GameScene::GetWgoViewGlobal(building->UniqueId());
        if (!view) continue;
        for (const Ref<FlagPlacementPoint>& point :
             view->GetComponentsInChildren<FlagPlacementPoint>(Inactive::Include)) {
            const Ref<Wgo> flag = point->flagWgo;
            // The point forgets its flag before DeInit and before the flag's record goes, so it is
            // never left holding a removed flag.
            point->flagWgo = nullptr;
            point->DeInit();
            if (flag && flag->Data()) RemoveWgoRecord(flag->Data());
        }
    }
    // Follows the loop, which needs the buildings still listed for the fight to reach their flags.
    militaryBase->ReturnFightBuildingsToBase();
}

void FightingGameController::ClearCustomFlagControllers() {
    for (const Weak<AgentsGroupFlagController>& flag : customFlagControllers.Snapshot()) {
        if (!flag) continue;
        flag->DeInit();
        flag->SetEnabled(false);
    }
    customFlagControllers.Clear();
}

// Shared by Stop and CancelPreFight. While it runs, IsClearingFightEnvironment answers true, so
// other code can tell this cleanup from events of the fight.
void FightingGameController::ClearEnvironment() {
    isClearingFightEnvironment = true;
    // The destructor lowers the mark on every way out, including the early return below when the
    // keeper carries no flag.
    struct EndClearing {
        bool& flag;
        ~EndClearing() { flag = false; }
    } endClearing{isClearingFightEnvironment};
    ReturnFightFlagsAndBuildings();
    if (currentLevel) currentLevel->DeSpawnAllies();
    if (const Ref<EnvironmentEngine> clock = EnvironmentEngine::Existing()) clock->SetIsPaused(false);
    const Ref<PlayerController> controller = MainGame::GetPlayerController();
    const Ref<Wgo> flag = controller ? controller->RemoveTheFlag() : nullptr;
    if (!flag || !flag->Data()) return;
    // A flag in the keeper's hands is laid down where he stands and unlocked, so it can be handled
    // again after the fight.
    flag->Data()->SetPosition(controller->GetTransform()->Position());
    AgentsGroupFlagController::SetInteractionLocked(flag, false);
}

void FightingGameController::RemoveLoadedLevelRecord(const std::string& levelId) {
    // Only a record this controller added is removed; one that was there already stays. The id is
    // empty when no level was set.
    if (levelId.empty() || !levelsLoadedByController.Contains(levelId)) return;
    levelsLoadedByController.Remove(levelId);
    Ref<GameSceneData> sceneData;
    Ref<GameSceneConfig> config;
    const Ref<WorldData> world = MainGame::GetWorldData();
    if (world && world->TryGetGameSceneDataForContent(levelId, sceneData, config))
        sceneData->RemoveFightingLevelData(levelId);
}

void FightingGameController::RemoveTemporaryWgos() {
    for (const Ref<WgoData>& record : destroyOnStopWgos.Snapshot()) RemoveWgoRecord(record);
    destroyOnStopWgos.Clear();
}

void FightingGameController::DestroyFlagStands() {
    for (const Weak<FlagStandComponent>& stand : flagStandComponents.Snapshot())
        if (stand) stand->DestroyStandWgo();
    flagStandComponents.Clear();
}

void FightingGameController::RestorePlayerAfterFight() {
    escort->RestoreAfterFight();
    windows->CloseBuildingWindow();
    // The overlay data doubles as the sign that an overlay is up, so a second call finds nothing
    // to hide.
    if (uiFightingOverlayData) {
        if (const Ref<UIFightingOverlay> overlay = FindFightInterface<UIFightingOverlay>()) overlay->Hide();
        uiFightingOverlayData = nullptr;
    }
}

void FightingGameController::CancelPreFight() {
    SetFightState(FightState::Disabled);
    // Leaving the pre-fight puts the stages where a lost fight would.
    ApplyLostFightStages();
    // A chain left before its follow-up starts again from its first fight, which pays what it held back anew.
    rewards->Clear();
    const Ref<FightingLevel> level = currentLevel;
    if (level) {
        level->SetBorderObjectsActive(false);
        level->SetActive(false);
        level->graphWasInitialized = false;
    }
    levelAwaitingTeleportScan.clear();
    windows->HideFightHud();
    ClearCustomFlagControllers();
    // With a level the keeper goes through the usual way back, neither to a custom place nor as a
    // winner; without one only his fight equipment is put away.
    if (level)
        escort->SetDefault(false, false);
    else
        escort->Unequip();
    ClearEnvironment();
    DestroyFlagStands();
    FightKeeperEscort::RefreshStaminaBar();
    ResetNotIgnoredStateForDynamicChunkableObjects();
}

void FightingGameController::TryCloseFightEndWindows() { windows->TryCloseFightEndWindows(); }

}  // namespace hollowmere
