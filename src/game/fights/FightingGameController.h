#pragma once

#include <memory>
#include <utility>

#include "engine/tasks/Routine.h"
#include "game/definitions/MireConstsFighting.h"
#include "game/foundation/MireSingleton.h"

namespace engine {
class Collider;
class NavMeshCut;
class NavMeshGraph;
}  // namespace engine

namespace hollowmere {

class AgentsGroupBehaviourController;
class AgentsGroupFlagController;
class DebugDummyAgent;
class FightChainRewards;
class FightDebugDummies;
class FightEffectsManager;
class FightKeeperEscort;
class FightSpawnQueue;
class FightWindows;
class FightingAgent;
class FightingLevel;
class FightingLevelData;
class FightingLevelPreset;
class FightingLevelPresetProcessor;
class FightingLine;
class FightingLineData;
class FightingTargetsDatabase;
class FlagStandComponent;
class ICombatEntity;
class IChunkableObject;
class Item;
class MilitaryBaseData;
struct PathfindingPenalty;
class UIFightingOverlayData;
class Wgo;
class WgoData;
class WorldData;
class ZombieGroupViewController;

enum class FightState { Disabled = 0, InPreFight = 1, ActiveFight = 2 };

// Runs at most one fight at a time: the way onto a fighting level, the fight itself and the way back home.
class FightingGameController : public MireSingleton<FightingGameController> {
public:
    using TeamType = MireConsts::Fighting::TeamType;
    using TargetAttackPriority = MireConsts::Fighting::TargetAttackPriority;

    static constexpr float VICTORY_ENEMY_KILL_DURATION = 0.8f;  // seconds from the first enemy's death to the last
    static constexpr int VICTORY_ENEMY_VISUAL_KILL_COUNT = 12;  // the others vanish without dying
    static constexpr int OVERLAP_BUFFER_SIZE = 20;
    // Where a fight sends the keeper home when its level names no point of its own.
    static constexpr std::string_view DEFAULT_FIGHTBACK_POINT = "RT_fightback_player_spawn";

    Event<FightState> OnFightStateChanged;
    // The enemies or the developer dummies changed; for the developer tools.
    static inline Event<> OnRedrawDevZombieFightersWindow;

    FightingGameController();
    ~FightingGameController() override;

    FightState CurrentFightState() const { return fightState; }
    Ref<FightingLevel> CurrentLevel() const { return currentLevel; }
    std::string CurrentLevelId() const;
    Ref<FightingLevelPreset> CurrentLevelPreset() const;
    bool IsPaused() const { return isPaused; }
    bool IsClearingFightEnvironment() const { return isClearingFightEnvironment; }
    const Ref<FightingTargetsDatabase>& TargetsDatabase() const { return targetsDatabase; }
    Ref<AgentsGroupBehaviourController> BaseDefenseAgentsController() const { return baseDefenseAgentsController; }
    Ref<FightEffectsManager> GetFightEffectsManager() const { return fightEffectsManager; }
    Ref<FightingLevelPresetProcessor> PresetProcessor() const { return presetProcessor; }
    Ref<UIFightingOverlayData> GetUIFightingOverlayData() const { return uiFightingOverlayData; }
    const List<Ref<Item>>& PendingChainedFightRewards() const;
    const OrderedSet<Weak<FightingLine>>& BreachedLines() const { return breachedLines; }
    OrderedSet<Weak<FightingLine>>& BreachedLines() { return breachedLines; }
    OrderedSet<Weak<FlagStandComponent>>& FlagStandComponents() { return flagStandComponents; }
    OrderedSet<Weak<IChunkableObject>>& AllDynamicObjectsInZone() { return allDynamicObjectsInZone; }
    // A flag taken up in the field stays shown and its squad is advanced by the fight from now on.
    void TrackLooseFlag(const Ref<Wgo>& flag, const Ref<AgentsGroupFlagController>& controller);
    bool WasFinishedOnce() const { return wasFinishedOnce; }
    int SpawnQueueLength() const;
    // The fighting level's navigation mesh, found once among the pathfinder's graphs; may be none.
    Ref<NavMeshGraph> RecastGraph();

    // Entry and state.
    // The keeper carries at most one thing and has armour and a sword on the belt.
    bool CanStartFight() const;
    bool TeleportToLevel(const Ref<FightingLevel>& level, std::string gdPoint, bool donNotFade);
    void StartPreFight(std::string levelId, Callback<void()> onAfterStageApplied = {});
    void Play();
    void Play(std::string id);
    void SetFightState(FightState newState);
    void SetWasInPreFightState(bool wasInPreFight);
    void SetPauseState(bool paused) { isPaused = paused; }
    // Freeze and release every fighting agent of the running fight while the whole game pauses.
    void PauseAgentsMovement();
    void UnpauseAgentsMovement();
    void EnsureFightingLevelLoaded(std::string levelId);
    void ScanCurrentLevelGraph();
    void OnLevelTeleportFinished(std::string levelId);

    // Targets, decoys and spawning.
    void RegisterTarget(const Ref<ICombatEntity>& entity, int lineId, int sectorId, bool updateInfoIfExists);
    void RegisterTargetNonPersistent(const Ref<ICombatEntity>& entity, int lineId, int sectorId,
                                     bool updateInfoIfExists);
    void RegisterCombatantTarget(const Ref<Wgo>& wgo, bool updateInfoIfExists);
    void UnregisterTarget(const Ref<ICombatEntity>& entity);
    void UpdateTargetLocation(const Ref<ICombatEntity>& entity, int newLineId, int newSectorId);
    bool TryResolveLineSectorAt(Vector3 worldPos, int& lineId, int& sectorId) const;
    void ActivateAllies();
    void DeactivateAllies();
    // Brings the custom enemies of the current level's spawn zone of that name; they join no line.
    void ActivateCustomSpawner(std::string spawnZoneName);
    // Makes the object a target that draws the enemies' attacks and takes no damage.
    void AddWgoAsCustomDecoy(const Ref<Wgo>& wgo, bool setAsAgent, TargetAttackPriority priority);
    void RemoveWgFromCustomDecoy(const Ref<Wgo>& wgo);
    void CleanupCustomDecoyComponents(const Ref<Wgo>& wgo);
    static bool IsRuntimeCustomDecoyNavmeshCut(const Ref<NavMeshCut>& navmeshCut);
    static bool IsTowerOrTurretCombatant(const Ref<Wgo>& wgo);
    void HandleEnemiesSpawn(std::string id, int count, Ref<FightingLineData> line);
    // The object is destroyed when the fight stops.
    void AddTemporaryWgoData(const Ref<WgoData>& wgoData);
    void TryAddChunkableObjectToIgnore(const Ref<ICombatEntity>& entity);
    void TryRemoveChunkableObjectFromIgnore(Ref<ICombatEntity> entity);
    void SetNotIgnoredStateForChunkableObjects();
    void ResetNotIgnoredStateForStaticChunkableObjects();
    void ResetNotIgnoredStateForDynamicChunkableObjects();
    // A target for trying out fights in the developer tools, near the keeper.
    void SpawnDebugDummyAgent();
    void DestroyAllDebugDummyAgents();
    // A developer's dummy went: it leaves the controller's lists and the targets.
    void OnDebugDummyDestroyed(const Ref<DebugDummyAgent>& dummy);
    // The puddle that a dying enemy leaves.
    void SpawnBloodPaddle(Vector3 position, Vector3 direction);

    // The barracks' record of the running game; none before a game has started.
    static Ref<MilitaryBaseData> MilitaryBase();

    // Finish and stop.
    bool WereWeLost() const;
    void OnPresetFinished();
    void FinishAsLost();
    void FinishAsWon(int customStageid);
    void OnPlayerDeathAnimationFinished();
    void Stop(bool hasCustomAfterFightPos, bool stopAsWon);
    void CancelPreFight();
    void TryCloseFightEndWindows();
    void SetCustomFinishCallback(Callback<void()> callback) { customFinishCallback = std::move(callback); }
    void DespawnEnemyWithoutDeath(const Ref<FightingAgent>& agent);
    // Runs once at the start of the next stop.
    Callback<void()> customFinishCallback;

    // Rewards and chained fights.
    void AccumulateFightRewards(const List<Ref<Item>>& rewards);
    void ClearPendingRewards();
    // Opens the pre-fight of the fight that follows a won one; false when that fight cannot be fought.
    bool TryOpenChainedPrefightWindow(std::string nextFightId, int customStageid);
    // A won fight whose follow-up can be fought again goes back to be fought again too. No world: the running one.
    static void RepairChainedFightsLeftAtWinAfterFollowUpReset(Ref<WorldData> worldData);
    static bool TryGetFightingLevelData(const Ref<WorldData>& worldData, std::string_view fightId,
                                        Ref<FightingLevelData>& data);
    // Through the level when it is loaded, else on its saved record.
    static void ApplyFightingLevelStage(const Ref<WorldData>& worldData, std::string fightId, int stageId);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    REFLECTED(FightingGameController);
    // The parts below run one topic of the fight each and reach back into the controller's state.
    friend class FightChainRewards;
    friend class FightDebugDummies;
    friend class FightKeeperEscort;
    friend class FightSpawnQueue;
    friend class FightWindows;

    Routine FightLoop();
    Routine VictoryKillSequence(float totalDuration);
    void UpdateLinesAndFlags(float dt);
    void RegisterCurrentGameSceneTargets();
    void RestartOnSameLevel();
    void RegisterPlayerDeathHook();
    void StopSequences();
    void UnregisterFightTargets();
    void TearDownLevel();
    void ClearEnvironment();
    void ReturnFightFlagsAndBuildings();
    void RemoveLoadedLevelRecord(const std::string& levelId);
    void RemoveTemporaryWgos();
    void DestroyFlagStands();
    void ClearCustomFlagControllers();
    void ClearDebugDummyAgents();
    void ApplyLostFightStages();
    void SubscribePreset(bool subscribe);
    void ActivateIfTurret(const Ref<ICombatEntity>& entity);
    void FindDecoySector(Vector3 position, int& lineId, int& sectorId) const;
    void RetargetAgentsNear(Vector3 position, float range);
    static void KeepShown(const OrderedSet<Ref<IChunkableObject>>& found,
                          OrderedSet<Weak<IChunkableObject>>& keptShown);
    void SwitchTurrets(bool active);
    Ref<Wgo> SpawnEnemy(const std::string& enemyId, Vector3 position, const List<PathfindingPenalty>& penalties,
                        int lineId);
    void RestorePlayerAfterFight();
    void OnFightRewardTeleportReady();
    void GrantPendingChainedFightRewards();

    // Set on the scene object.
    Weak<ZombieGroupViewController> groupViewController;
    Weak<FightingLevelPresetProcessor> presetProcessor;
    Weak<AgentsGroupBehaviourController> baseDefenseAgentsController;
    Weak<FightEffectsManager> fightEffectsManager;
    TeamType debugDummyTeam = TeamType::Player;
    int debugDummyMaxHp = 25;
    int debugDummyStartHp = 25;
    int debugDummyQuality = 1;
    TargetAttackPriority debugDummyAttackPriority = TargetAttackPriority::High;
    bool debugDummyIsFightingMember = true;
    Vector3 debugDummySpawnOffset{0, 0, 2};
    bool parentDebugDummyToLevel = true;
    bool selectDebugDummyOnSpawn = true;

    FightState fightState = FightState::Disabled;
    Weak<FightingLevel> currentLevel;
    bool isPaused = false;
    std::string lastPlayedLevelId;
    std::string lastPlayedFightPlaylist;
    std::string levelAwaitingTeleportScan;
    // The levels whose record this controller added, so that only those are taken away again.
    OrderedSet<std::string> levelsLoadedByController;
    bool wasFinishedOnce = false;
    bool wasDisabledChunkerForFighting = false;
    bool isClearingFightEnvironment = false;
    Weak<NavMeshGraph> recastGraph;
    Ref<UIFightingOverlayData> uiFightingOverlayData;
    OrderedSet<Weak<AgentsGroupFlagController>> customFlagControllers;
    OrderedSet<Ref<WgoData>> destroyOnStopWgos;
    RoutineHandle fightLoop;
    RoutineHandle spawnQueueLoop;
    RoutineHandle victoryKill;
    Ref<FightingTargetsDatabase> targetsDatabase;
    OrderedSet<Weak<IChunkableObject>> allStaticObjectsInZone;
    OrderedSet<Weak<IChunkableObject>> allDynamicObjectsInZone;
    OrderedSet<Weak<FightingLine>> breachedLines;
    OrderedSet<Weak<FlagStandComponent>> flagStandComponents;
    std::unique_ptr<FightSpawnQueue> spawns;
    std::unique_ptr<FightChainRewards> rewards;
    std::unique_ptr<FightKeeperEscort> escort;
    std::unique_ptr<FightWindows> windows;
    std::unique_ptr<FightDebugDummies> debugDummies;
};

}  // namespace hollowmere
