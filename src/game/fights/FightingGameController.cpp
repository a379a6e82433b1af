/*
 * Carries a fight from the journey to its level through the pre-fight into active play.
 * TeleportToLevel notes which level still awaits its navigation scan, StartPreFight loads and
 * readies the level, and Play starts the fight loop, music and overlay. These steps share
 * currentLevel and fightState, and the noted level id decides whether the scan happens at the
 * start of the pre-fight or on arrival. Spawning, rewards, escort, windows and debug dummies are
 * left to helpers that the controller owns and that refer back to it.
 */
#include "game/fights/FightingGameController.h"

#include "engine/navigation/LocalAvoidance.h"
#include "engine/navigation/NavMeshGraph.h"
#include "engine/navigation/Pathfinder.h"
#include "engine/reflect/Reflect.h"
#include "game/audio/MireAudio.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/MireConstsNavigation.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/fights/FightChainRewards.h"
#include "game/fights/FightDebugDummies.h"
#include "game/fights/FightEffectsManager.h"
#include "game/fights/FightInterface.h"
#include "game/fights/FightKeeperEscort.h"
#include "game/fights/FightSpawnQueue.h"
#include "game/fights/FightWindows.h"
#include "game/fights/FightingTargetsDatabase.h"
#include "game/fights/MilitaryBaseData.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/commands/GoToDestinationModifier.h"
#include "game/fights/flow/FightingLevel.h"
#include "game/fights/flow/FightingLevelPreset.h"
#include "game/fights/flow/FightingLevelPresetProcessor.h"
#include "game/fights/flow/FightingStage.h"
#include "game/gameflow/GameSceneConfig.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/navigation/graphs/GDPointTeleportData.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/progression/Progression.h"
#include "game/saves/GameSave.h"
#include "game/ui/hud/fights/UIFightingOverlay.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

REFLECT_ENUM(FightState);

REFLECT(FightingGameController, Behaviour) {
    FIELD(groupViewController);
    FIELD(presetProcessor);
    FIELD(baseDefenseAgentsController);
    FIELD(fightEffectsManager);
    FIELD(debugDummyTeam);
    FIELD(debugDummyMaxHp);
    FIELD(debugDummyStartHp);
    FIELD(debugDummyQuality);
    FIELD(debugDummyAttackPriority);
    FIELD(debugDummyIsFightingMember);
    FIELD(debugDummySpawnOffset);
    FIELD(parentDebugDummyToLevel);
    FIELD(selectDebugDummyOnSpawn);
}

namespace {

// The one level for which StartPreFight has the military base count unpaid mercenary power.
constexpr std::string_view LAST_BATTLE_LEVEL_ID = "fight_C1_1";
constexpr int LOCAL_AVOIDANCE_STEPS_PER_SECOND = 30;
constexpr float TELEPORT_FADE_DELAY = 0.3f;

// The player and other targets that are no world object keep moving.
List<Ref<FightingAgent>> AgentsOf(const FightingTargetsDatabase& targets) {
    List<Ref<FightingAgent>> agents;
    for (const Ref<TargetInfo>& target : targets.AllTargets()) {
        const Ref<Wgo> view = As<Wgo>(target->Entity());
        const Ref<FightingAgent> agent = view ? view->GetComponentInChildren<FightingAgent>() : nullptr;
        if (agent) agents.Add(agent);
    }
    return agents;
}

bool IsFilled(const Ref<Item>& item) { return item && !item->IsEmpty(); }

}  // namespace

// The helpers receive a reference to a controller that is still being built, so their constructors
// may keep it but must not rely on its state.
FightingGameController::FightingGameController()
    : targetsDatabase(New<FightingTargetsDatabase>()),
      spawns(std::make_unique<FightSpawnQueue>(*this)),
      rewards(std::make_unique<FightChainRewards>(*this)),
      escort(std::make_unique<FightKeeperEscort>(*this)),
      windows(std::make_unique<FightWindows>(*this)),
      debugDummies(std::make_unique<FightDebugDummies>(*this)) {}

// Defined here, where the helpers' headers are included, because unique_ptr needs their complete
// types to delete them.
FightingGameController::~FightingGameController() = default;

void FightingGameController::OnCreate() {
    MireSingleton::OnCreate();
    LocalAvoidance::SetStepsPerSecond(LOCAL_AVOIDANCE_STEPS_PER_SECOND);
}

Ref<MilitaryBaseData> FightingGameController::MilitaryBase() {
    const Ref<GameSave> save = Progression::Save();
    return save ? save->militaryBaseData : nullptr;
}

std::string FightingGameController::CurrentLevelId() const { return currentLevel ? currentLevel->id : std::string(); }

Ref<FightingLevelPreset> FightingGameController::CurrentLevelPreset() const {
    return currentLevel ? currentLevel->GetFightingLevelPreset() : nullptr;
}

// A graph once found is kept and not looked up again. A failed lookup stores null, so the next
// call tries once more.
Ref<NavMeshGraph> FightingGameController::RecastGraph() {
    if (recastGraph) return recastGraph;
    const Ref<Pathfinder> pathfinder = Pathfinder::Active();
    const int slot = static_cast<int>(MireConsts::Navigation::Graph::Fighting_Recast);
    recastGraph = pathfinder ? As<NavMeshGraph>(pathfinder->GraphAt(slot)) : nullptr;
    return recastGraph;
}

// One carried item overhead is fine, several are not. Body armor and sword must both be on the
// tool belt, and an empty item in either slot counts as missing.
bool FightingGameController::CanStartFight() const {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    if (!player || player->HasMultipleOverheadItems()) return false;
    const Ref<Inventory>& belt = player->toolBeltInventory;
    if (!belt) return false;
    return IsFilled(belt->GetItemByType(ItemType::BodyArmor)) && IsFilled(belt->GetItemByType(ItemType::Sword));
}

bool FightingGameController::TeleportToLevel(const Ref<FightingLevel>& level, std::string gdPoint, bool donNotFade) {
    const std::string levelId = level->id;
    // Set before the teleport starts, so that a StartPreFight called during the journey leaves the
    // scan to the arrival. It is taken back below when the teleport does not start, or the
    // pre-fight would wait for an arrival that does not come.
    levelAwaitingTeleportScan = levelId;
    const Ref<GDPointTeleportData> teleport = New<GDPointTeleportData>(
        gdPoint, false, level->EnvironmentPreset(), std::string(), Callback<void()>{}, donNotFade, TELEPORT_FADE_DELAY);
    // A level may lie in the scene the keeper is in already, so the scan waits for the arrival, not a scene load.
    teleport->onDestinationReady = {this, [this, levelId] { OnLevelTeleportFinished(levelId); }};
    const bool started = PlayerController::Teleport(teleport);
    if (!started) levelAwaitingTeleportScan.clear();
    return started;
}

// An arrival counts only for the level noted last: after teleports to A and then B, the callback
// of A finds B noted and returns. If the pre-fight has not begun yet, the note is just cleared,
// and StartPreFight then does the scan itself.
void FightingGameController::OnLevelTeleportFinished(std::string levelId) {
    if (levelAwaitingTeleportScan.empty() || levelAwaitingTeleportScan != levelId) return;
    levelAwaitingTeleportScan.clear();
    if (fightState == FightState::InPreFight && CurrentLevelId() == levelId) ScanCurrentLevelGraph();
}

// Makes sure the world data holds the level, since StartPreFight asks for it right afterwards.
// Failure is only logged here; the caller notices it when it gets no level.
void FightingGameController::EnsureFightingLevelLoaded(std::string levelId) {
    Ref<GameSceneData> sceneData;
    Ref<GameSceneConfig> config;
    const Ref<WorldData> world = MainGame::GetWorldData();
    if (!world || !world->TryGetGameSceneDataForContent(levelId, sceneData, config)) {
        Log::Error("Can't find game scene data for fighting level: " + levelId);
        return;
    }
    if (config->IsSceneContentDataLoaded(levelId)) return;
    // A record that the world already holds is not ours to take away again at the stop.
    if (sceneData->FindFightingLevelData(levelId)) return;
    sceneData->AddFightingLevelData(levelId);
    // Lists just the levels added here, so that they can be told apart from those the world
    // already had.
    levelsLoadedByController.Add(levelId);
}

// Needs a current level; both callers make sure of that. Chunkable objects are switched to the not
// ignored state for the length of the scan.
void FightingGameController::ScanCurrentLevelGraph() {
    SetNotIgnoredStateForChunkableObjects();
    // The destructor resets the static objects when the method is left, even by an exception out
    // of InitGraph.
    struct ReleaseStaticSet {
        FightingGameController* controller;
        ~ReleaseStaticSet() { controller->ResetNotIgnoredStateForStaticChunkableObjects(); }
    } releaseAfterScan{this};
    // Marks the level as scanned, so a later StartPreFight on the same level object skips the
    // scan.
    currentLevel->graphWasInitialized = true;
    currentLevel->InitGraph();
}

// Does nothing when a pre-fight is already running. The callback runs after the pre-fight stage is
// applied, but before the level is activated and the fight state changes.
void FightingGameController::StartPreFight(std::string levelId, Callback<void()> onAfterStageApplied) {
    if (fightState == FightState::InPreFight) return;
    EnsureFightingLevelLoaded(levelId);
    const Ref<MilitaryBaseData> militaryBase = MilitaryBase();
    if (militaryBase) militaryBase->SetCountUnpaidMercenaryPower(levelId == LAST_BATTLE_LEVEL_ID);
    currentLevel = MainGame::GetFightingLevel(levelId);
    if (!currentLevel) {
        // The setting was made before the level was known to exist, so a failed start has to undo
        // it.
        if (militaryBase) militaryBase->SetCountUnpaidMercenaryPower(false);
        Log::Error("Can't get fighting level with id: " + levelId);
        return;
    }
    const Ref<FightingLevel> level = currentLevel;
    level->ApplyStageId(FightingStageIds::PRE_FIGHT);
    if (onAfterStageApplied) onAfterStageApplied();
    if (const Ref<EnvironmentEngine> clock = EnvironmentEngine::Existing()) clock->SetIsPaused(true);
    level->SetActive(true);
    level->SetBorderObjectsActive(true);
    // A fresh level is scanned here unless the player is still on the way to it; then
    // OnLevelTeleportFinished scans it, which requires the InPreFight state set on the next line.
    if (!level->graphWasInitialized && levelAwaitingTeleportScan != levelId) ScanCurrentLevelGraph();
    SetFightState(FightState::InPreFight);
    level->SpawnAllies();
    escort->PrepareForFight();
    windows->ShowFightHud();
    windows->OpenFightTutorialOnce();
}

// If the level cannot be found, StartPreFight leaves currentLevel null and the plain Play returns
// without starting a fight.
void FightingGameController::Play(std::string id) {
    StartPreFight(id);
    Play();
}

void FightingGameController::Play() {
    if (fightState == FightState::ActiveFight) RestartOnSameLevel();
    if (!currentLevel) return;
    const Ref<FightingLevel> level = currentLevel;
    // Comes before the state change and the fight loop, so the new fight begins with no attached
    // entities.
    SpearDestinationModifier::ClearAttachedEntities();
    SetFightState(FightState::ActiveFight);
    lastPlayedLevelId = level->id;
    fightLoop = StartRoutine(FightLoop());
    // The name is stored as well as played, so the same playlist can be addressed later without
    // asking the level again.
    lastPlayedFightPlaylist = level->isInsideDungeon ? "sewer_fight" : "fight";
    MireAudio::StopPlaylist("gameplay");
    MireAudio::PlayPlaylist(lastPlayedFightPlaylist);
    const Ref<FightingLevelPreset> preset = level->GetFightingLevelPreset();
    Log::Message(Format("{0}.Play: {1}, {2} lines.", "FightingGameController", preset ? preset->Name() : std::string(),
                        preset ? preset->lines.Count() : 0));
    wasFinishedOnce = false;
    RegisterPlayerDeathHook();
    FightKeeperEscort::RefreshStaminaBar();
    // Kept in a member even when no overlay is found to draw it.
    uiFightingOverlayData = New<UIFightingOverlayData>(Ref<FightingGameController>(this));
    if (const Ref<UIFightingOverlay> overlay = FindFightInterface<UIFightingOverlay>())
        overlay->Draw(uiFightingOverlayData);
    level->OnPlay();
    level->ApplyStageId(FightingStageIds::FIGHT);
    MireAudio::PlayAndForget("fight_start");
}

// The stop forgets the level, yet playing again during a fight means the same level once more.
void FightingGameController::RestartOnSameLevel() {
    // This reference also keeps the level object alive while the stop lets go of it.
    const Ref<FightingLevel> level = currentLevel;
    Stop(false, false);
    currentLevel = level;
}

// Setting the present state again is silent. Otherwise the new value is stored before the
// notification, so code that reads the state during it sees the new one.
void FightingGameController::SetFightState(FightState newState) {
    if (fightState == newState) return;
    fightState = newState;
    OnFightStateChanged(newState);
}

// Overwrites whatever state was there: true gives InPreFight, false gives Disabled.
void FightingGameController::SetWasInPreFightState(bool wasInPreFight) {
    SetFightState(wasInPreFight ? FightState::InPreFight : FightState::Disabled);
}

void FightingGameController::PauseAgentsMovement() {
    if (!CurrentLevel()) return;
    for (const Ref<FightingAgent>& agent : AgentsOf(*targetsDatabase)) {
        agent->PauseMovement();
        agent->PauseCombatAnimator();
    }
}

// Undoes PauseAgentsMovement in reverse order, animator first. Agents are gathered anew from the
// targets database, so those that joined since the pause are included.
void FightingGameController::UnpauseAgentsMovement() {
    if (!CurrentLevel()) return;
    for (const Ref<FightingAgent>& agent : AgentsOf(*targetsDatabase)) {
        agent->ResumeCombatAnimator();
        agent->UnpauseMovement();
    }
}

// A dying fighter gives no facing; its puddle then lies as drawn.
void FightingGameController::SpawnBloodPaddle(Vector3 position, Vector3 direction) {
    const Ref<FightEffectsManager> effects = fightEffectsManager;
    if (!effects) return;
    // Only the horizontal part counts: a direction of (0, 1, 0) has no XZ part and gives
    // Direction::None.
    const bool facing = direction.XZ() != Vector2();
    effects->SpawnBloodPaddle(position, facing ? DirectionExtensions::ConvertFromVector3(direction) : Direction::None);
}

}  // namespace hollowmere
