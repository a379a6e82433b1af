/*
 * Drives a running fight and keeps its targets registered. FightLoop prepares the level, registers
 * the targets already in the scene, starts the preset and then watches for defeat once a frame.
 * The preset's spawn events only fill a queue that has its own routine, while OnFrame separately
 * ticks lines, flags and stamina and prunes the dead. Registration goes through RegisterTarget or
 * its non-persistent twin, which keep chunk handling, the targets database and turrets in step. A
 * line or sector of -1 means that no place is known.
 */
#include "engine/scene/Scene.h"
#include "engine/tasks/Waits.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/WGODef.h"
#include "game/fights/FightLeftovers.h"
#include "game/fights/FightSpawnQueue.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/FightingTargetsDatabase.h"
#include "game/fights/MilitaryBaseData.h"
#include "game/fights/agents/AgentsGroupBehaviourController.h"
#include "game/fights/agents/AutomaticTurret.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/ICombatEntity.h"
#include "game/fights/flow/AgentsGroupFlagController.h"
#include "game/fights/flow/AlliesSpawn.h"
#include "game/fights/flow/FightingCapturePoint.h"
#include "game/fights/flow/FightingLevel.h"
#include "game/fights/flow/FightingLevelPreset.h"
#include "game/fights/flow/FightingLevelPresetProcessor.h"
#include "game/fights/flow/FightingLine.h"
#include "game/fights/flow/ZombieGroupViewController.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/movement/PathfindingPenalty.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerPhysicalBody.h"
#include "game/player/StaminaSystem.h"
#include "game/streaming/chunks/ChunkedObjectUtility.h"
#include "game/streaming/chunks/IChunkableObject.h"
#include "game/ui/hud/fights/UIFightingOverlay.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

namespace {

bool IsFighterId(const std::string& id) {
    const Ref<GameBalance> balance = GameBalance::Me();
    return balance && balance->fighterWgoIdsCache.Contains(id);
}

}  // namespace

namespace {

List<Ref<Wgo>> CurrentGameSceneWgos() {
    const Ref<PlayerController> controller = MainGame::GetPlayerController();
    const Ref<GameScene> scene = controller ? controller->CurrentGameScene() : nullptr;
    return scene ? scene->Wgos() : List<Ref<Wgo>>();
}

}  // namespace

// The order matters: flags are initialised before they are enabled, targets are in the database
// before the preset starts, and the spawn queue runs last, so enemies requested at the start wait
// through the two frames before it. With no preset processor the routine ends after this set-up,
// and then nothing here checks for defeat.
Routine FightingGameController::FightLoop() {
    SetNotIgnoredStateForChunkableObjects();
    const Ref<FightingLevel> level = currentLevel;
    if (!level) co_return;
    co_await level->Init();
    if (!level->GetSceneObject()) co_return;
    if (baseDefenseAgentsController) baseDefenseAgentsController->Init();
    level->InitLines();
    level->SetActive(true);
    level->SetBorderObjectsActive(true);
    level->SetEnabledFlagControllers(true);
    for (const Weak<AgentsGroupFlagController>& flag : customFlagControllers.Snapshot()) {
        if (!flag) continue;
        flag->Init();
        flag->SetEnabled(true);
    }
    RegisterCurrentGameSceneTargets();
    ActivateAllies();
    // Subscribed before StartPreset, so that spawn events raised during the start are not lost.
    SubscribePreset(true);
    if (presetProcessor) presetProcessor->StartPreset(CurrentLevelPreset());
    co_await NextFrame();
    co_await NextFrame();
    ResetNotIgnoredStateForStaticChunkableObjects();
    spawnQueueLoop = StartRoutine(spawns->Run());
    // Only defeat is decided here. A preset that plays out ends the loop quietly, and its end is
    // left to the OnPresetFinished handler.
    while (presetProcessor && presetProcessor->IsPlaying()) {
        if (WereWeLost()) {
            FinishAsLost();
            co_return;
        }
        co_await NextFrame();
    }
}

// Handlers are removed by the same object and method pairs they were added with, so a handler
// added to one branch must go into the other too.
void FightingGameController::SubscribePreset(bool subscribe) {
    if (!presetProcessor) return;
    if (subscribe) {
        presetProcessor->OnEnemiesSpawn.Add({this, &FightingGameController::HandleEnemiesSpawn});
        presetProcessor->OnPresetFinished.Add({this, &FightingGameController::OnPresetFinished});
    } else {
        presetProcessor->OnEnemiesSpawn.Remove(this, &FightingGameController::HandleEnemiesSpawn);
        presetProcessor->OnPresetFinished.Remove(this, &FightingGameController::OnPresetFinished);
    }
}

// Each part has its own condition: lines, flags and stamina run in every state but Disabled, the
// overlay follows the player whenever its data exists, and dead targets are pruned only in
// ActiveFight. A paused game stops all of them.
void FightingGameController::OnFrame() {
    if (MainGame::IsGamePaused()) return;
    const float dt = Time::DeltaTime();
    if (fightState != FightState::Disabled) {
        UpdateLinesAndFlags(dt);
        const Ref<PlayerData> player = MainGame::GetPlayerData();
        if (player && player->staminaSystem) player->staminaSystem->UpdateStaminaLogic(dt);
    }
    if (uiFightingOverlayData) {
        const Ref<PlayerController> controller = MainGame::GetPlayerController();
        const Ref<PlayerPhysicalBody> body = controller ? controller->PhysicalBody() : nullptr;
        if (body) uiFightingOverlayData->UpdateData(body->GetTransform()->Position());
    }
    if (fightState != FightState::ActiveFight) return;
    if (targetsDatabase->PruneDeadTargets({this, &FightingGameController::TryRemoveChunkableObjectFromIgnore}))
        OnRedrawDevZombieFightersWindow();
}

void FightingGameController::UpdateLinesAndFlags(float dt) {
    if (!currentLevel) return;
    const Ref<FightingLevel> level = currentLevel;
    for (const Weak<FightingLine>& line : level->FightingLines().Snapshot())
        if (line) line->CustomUpdate(dt);
    for (const Weak<AlliesSpawn>& spawn : level->AlliesSpawns().Snapshot()) {
        const Ref<AgentsGroupFlagController> flag = spawn ? spawn->FlagController() : nullptr;
        // A flag in customFlagControllers is ticked by the last loop. Ticking it here as well
        // would advance it by 0.04 seconds in a frame of 0.02.
        if (flag && !customFlagControllers.Contains(flag)) flag->CustomUpdate(dt);
    }
    for (const Weak<AgentsGroupFlagController>& flag : customFlagControllers.Snapshot())
        if (flag) flag->CustomUpdate(dt);
}

// Fills the database in three passes: fighters among the scene's objects, agents of the allied
// spawns, then the player. Needs currentLevel to be set, since the second pass reads it directly.
void FightingGameController::RegisterCurrentGameSceneTargets() {
    const Ref<MilitaryBaseData> militaryBase = MilitaryBase();
    for (const Ref<Wgo>& view : CurrentGameSceneWgos()) {
        const Ref<WgoData> record = view->Data();
        if (!record) continue;
        // Also clears the mark on objects that are not fighters. It has to be set before
        // registering, because ActivateIfTurret skips views without it.
        view->SetIsActiveCombatant(IsFighterId(record->id));
        if (!view->IsActiveCombatant() || record->IsHidden()) continue;
        if (militaryBase && militaryBase->ContainsFighter(record, true)) continue;
        RegisterCombatantTarget(view, false);
    }
    for (const Weak<AlliesSpawn>& spawn : currentLevel->AlliesSpawns().Snapshot()) {
        const Ref<AgentsGroupFlagController> flag = spawn ? spawn->FlagController() : nullptr;
        const Ref<AgentsGroupBehaviourController> group = flag ? flag->AgentsController() : nullptr;
        if (!group) continue;
        for (const Ref<FightingAgent>& agent : group->Agents().Snapshot()) {
            const Ref<Wgo> view = agent ? agent->GetWgo() : nullptr;
            if (!view || !view->Data()) continue;
            view->SetIsActiveCombatant(IsFighterId(view->Data()->id));
            // An agent already entered by the first pass keeps its entry, and its line and sector
            // are set back to -1.
            if (view->IsActiveCombatant() && !view->Data()->IsHidden()) RegisterTarget(view, -1, -1, true);
        }
    }
    const Ref<PlayerController> controller = MainGame::GetPlayerController();
    if (const Ref<PlayerPhysicalBody> body = controller ? controller->PhysicalBody() : nullptr) {
        body->SetIsActiveCombatant(true);
        // The player starts on no line, so a query such as GetTargets(2, -1) leaves the body out,
        // while GetTargets(-1, -1) returns it.
        RegisterTarget(body, -1, -1, true);
    }
    Log::Message(
        Format("SetTargetsForEnemies: AllyTargets: {0}, ", targetsDatabase->GetTargetCountByTeam(TeamType::Player)) +
        Format("EnemyTargets: {0}.", targetsDatabase->GetTargetCountByTeam(TeamType::WildZombie)));
}

// Registers a persistent target. The non-persistent twin below differs only in the last argument
// to the database, so a step added to one belongs in the other as well.
void FightingGameController::RegisterTarget(const Ref<ICombatEntity>& entity, int lineId, int sectorId,
                                            bool updateInfoIfExists) {
    TryAddChunkableObjectToIgnore(entity);
    targetsDatabase->Register(entity, lineId, sectorId, updateInfoIfExists, true);
    ActivateIfTurret(entity);
}

void FightingGameController::RegisterTargetNonPersistent(const Ref<ICombatEntity>& entity, int lineId, int sectorId,
                                                         bool updateInfoIfExists) {
    TryAddChunkableObjectToIgnore(entity);
    targetsDatabase->Register(entity, lineId, sectorId, updateInfoIfExists, false);
    ActivateIfTurret(entity);
}

void FightingGameController::ActivateIfTurret(const Ref<ICombatEntity>& entity) {
    const Ref<Wgo> view = As<Wgo>(entity);
    if (!view || !view->IsActiveCombatant()) return;
    if (const Ref<AutomaticTurret> turret = view->GetComponentInChildren<AutomaticTurret>()) turret->Activate();
}

// Only towers and turrets get a place worked out from their position; other combatants are
// registered with -1 for both line and sector.
void FightingGameController::RegisterCombatantTarget(const Ref<Wgo>& wgo, bool updateInfoIfExists) {
    int lineId = -1;
    int sectorId = -1;
    if (IsTowerOrTurretCombatant(wgo)) TryResolveLineSectorAt(wgo->Data()->Position(), lineId, sectorId);
    RegisterTarget(wgo, lineId, sectorId, updateInfoIfExists);
}

// A group matches when it contains "towers" anywhere, so one named stone_towers_2 would count.
// Other objects count only if the component search finds an AutomaticTurret. An object without
// data or a definition is never one.
bool FightingGameController::IsTowerOrTurretCombatant(const Ref<Wgo>& wgo) {
    if (!wgo || !wgo->Data() || !wgo->Data()->Definition()) return false;
    const std::string& group = wgo->Data()->Definition()->wgoGroup;
    if (!group.empty() && group.find("towers") != std::string::npos) return true;
    return static_cast<bool>(wgo->GetComponentInChildren<AutomaticTurret>());
}

// Both results are reset first, so after a failure they hold -1 whatever the caller passed in. The
// first sector that contains the point wins, in the order of lines and then of their sectors.
bool FightingGameController::TryResolveLineSectorAt(Vector3 worldPos, int& lineId, int& sectorId) const {
    lineId = -1;
    sectorId = -1;
    if (!currentLevel) return false;
    for (const Weak<FightingLine>& line : currentLevel->FightingLines().Snapshot()) {
        if (!line) continue;
        for (const Weak<FightingSector>& sector : line->sectors.Snapshot()) {
            if (!sector || !sector->Contains(worldPos)) continue;
            lineId = line->lineIdx;
            sectorId = sector->sectorIdx;
            return true;
        }
    }
    return false;
}

void FightingGameController::UnregisterTarget(const Ref<ICombatEntity>& entity) {
    if (!FightingTargetsDatabase::IsCombatEntityAlive(entity)) {
        targetsDatabase->Unregister(entity);
        return;
    }
    entity->SetIsActiveCombatant(false);
    targetsDatabase->Unregister(entity);
    TryRemoveChunkableObjectFromIgnore(entity);
}

// Changes the shared record in place. The database's revision and events do not reflect such a
// move, and an unknown target gets a warning, not an entry.
void FightingGameController::UpdateTargetLocation(const Ref<ICombatEntity>& entity, int newLineId, int newSectorId) {
    const Ref<TargetInfo> info = targetsDatabase->GetTargetInfo(entity);
    if (!info) {
        Log::Warning(Format("Trying to update location for a non-registered target: {0}.", entity->CombatEntityUID()));
        return;
    }
    info->LineId = newLineId;
    info->SectorId = newSectorId;
}

void FightingGameController::HandleEnemiesSpawn(std::string id, int count, Ref<FightingLineData> line) {
    spawns->Enqueue(id, count, line);
}

int FightingGameController::SpawnQueueLength() const { return spawns->Length(); }

// Creates an enemy that exists only for the fight. Its data is marked as temporary and the view is
// built before anything is registered, so a failed spawn returns null and leaves nothing in the
// database. The line comes from the caller and the sector stays at -1.
Ref<Wgo> FightingGameController::SpawnEnemy(const std::string& enemyId, Vector3 position,
                                            const List<PathfindingPenalty>& penalties, int lineId) {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    const Ref<WgoData> record = New<WgoData>(enemyId, position, player ? player->currentGameSceneId : std::string());
    FightLeftovers::MarkAsFightTemporary(record);
    const Ref<ZombieGroupViewController> views = groupViewController;
    const Ref<Wgo> view = views ? views->SpawnZombie(record) : nullptr;
    if (!view) return nullptr;
    RegisterTargetNonPersistent(view, lineId, -1, true);
    views->Init(view, penalties);
    view->SetIsActiveCombatant(IsFighterId(enemyId));
    return view;
}

void FightingGameController::AddTemporaryWgoData(const Ref<WgoData>& wgoData) {
    if (!wgoData) return;
    FightLeftovers::MarkAsFightTemporary(wgoData);
    destroyOnStopWgos.Add(wgoData);
}

void FightingGameController::ActivateAllies() { SwitchTurrets(true); }

void FightingGameController::DeactivateAllies() { SwitchTurrets(false); }

// Works on the turrets that the scene search finds, whether or not they are registered as targets.
// ActivateIfTurret covers those registered later.
void FightingGameController::SwitchTurrets(bool active) {
    const List<Ref<AutomaticTurret>> turrets = Scenes::FindComponents<AutomaticTurret>();
    Log::Message(Format(
        active ? "Turrets is going to be activated in count: {0}" : "Turrets is going to be deactivated in count: {0}",
        turrets.Count()));
    for (const Ref<AutomaticTurret>& turret : turrets) {
        if (active)
            turret->Activate();
        else
            turret->Deactivate();
    }
}

}  // namespace hollowmere
