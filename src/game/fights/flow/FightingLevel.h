#pragma once

#include "engine/assets/AssetReference.h"
#include "engine/tasks/Routine.h"
#include "game/definitions/MireConstsNavigation.h"
#include "game/navigation/movement/PathfindingPenalty.h"
#include "game/streaming/chunks/IBakingContext.h"
#include "game/world/data/content/SceneWgoContentPart.h"

namespace engine {
class BoxCollider;
}

namespace hollowmere {

class AlliesSpawn;
class ChunkableObjectComponent;
class EnemySpawnZone;
class FightingCapturePoint;
class FightingLevelPreset;
class FightingLine;
class FightingStage;
class GDPointData;
class ZombieFog;

// Scenery of a stage kept as a template, made while its stage is current.
struct SerializedStageTemplateRef {
    AssetReference fightingStageTemplateRef;
    int stageMask = 0;
    Weak<SceneObject> fightingStageInstance;  // none while the stage is not shown
};

// A world object or structure that the level shows only in some stages.
struct FightinStageWorldObject {
    enum class ObjType { Wgo = 0, Wso = 1 };

    SGuid uniqueId;
    ObjType type = ObjType::Wgo;
    int stageMask = 0;
};

// A world zone that is active only in some stages.
struct FightingStageWorldZone {
    std::string worldZoneId;
    int stageMask = 0;
};

// A content part that is the stage of a fight: its lines of sectors, spawn zones, squad spawns, base point, borders,
// bounds and the scenery of its stages.
class FightingLevel : public SceneWgoContentPart, public IBakingContext {
public:
    using Graph = MireConsts::Navigation::Graph;

    std::string id;
    Ref<FightingLevelPreset> fightingLevelPreset;  // the enemy waves of each line
    List<Weak<FightingLine>> fightingLines;        // the place in the list is the line's index
    Graph navigationGraph = Graph::None;           // built over the level's bounds
    List<Weak<BoxCollider>> zoneDefineColliders;   // their union is the level's bounds
    List<Weak<SceneObject>> borderObjects;         // shown while a pre-fight or fight runs
    std::string levelGdPointId;                    // where the keeper arrives for the pre-fight
    std::string levelWorldZoneId;
    std::string fightbackGdPointId;               // where he goes home after a lost fight
    std::string fightbackAfterWinGdPointId;       // and after a won one
    bool isInsideIndoor = false;                  // lit as a room
    bool isInsideDungeon = false;                 // lit as a dungeon; plays the sewer music
    List<Weak<EnemySpawnZone>> customSpawnZones;  // switched on by name from scripts
    Weak<FightingCapturePoint> baseCapturePoint;  // the point beside the player's base; it belongs to no line
    bool hideCapturePoint = false;                // the base point stays hidden when the level is shown

    // Stage content.
    List<SerializedStageTemplateRef> stageTemplatesRefs;
    List<Weak<FightingStage>> nonTemplateStages;
    List<FightinStageWorldObject> stageWorldObjects;
    List<FightingStageWorldZone> stageWorldZones;
    bool disabledBakingContext = false;

    int currentStageId = 0;            // the last stage made current
    bool graphWasInitialized = false;  // the navigation graph has been built for this level

    Ref<FightingLevelPreset> GetFightingLevelPreset() const { return fightingLevelPreset; }
    const List<Weak<FightingLine>>& FightingLines() const { return fightingLines; }
    const List<Weak<BoxCollider>>& ZoneDefineColliders() const { return zoneDefineColliders; }
    const OrderedMap<int, List<Weak<EnemySpawnZone>>>& SpawnZones() const { return spawnZones; }
    Graph NavigationGraph() const { return navigationGraph; }
    Ref<FightingCapturePoint> BaseCapturePoint() const;
    const std::string& LevelGdPointId() const { return levelGdPointId; }
    const std::string& LevelWorldZoneId() const { return levelWorldZoneId; }
    const std::string& FightbackGdPointId() const { return fightbackGdPointId; }
    const std::string& FightbackAfterWinGdPointId() const { return fightbackAfterWinGdPointId; }
    bool IsInsideIndoor() const { return isInsideIndoor; }
    bool IsInsideDungeon() const { return isInsideDungeon; }
    const OrderedSet<Weak<ZombieFog>>& ZombieFogs() const { return zombieFogs; }
    int CurrentStageId() const { return currentStageId; }
    const List<Weak<FightingStage>>& NonTemplateStages() const { return nonTemplateStages; }
    const List<FightinStageWorldObject>& StageWorldObjects() const { return stageWorldObjects; }
    const List<FightingStageWorldZone>& StageWorldZones() const { return stageWorldZones; }

    std::string EnvironmentPreset() const;
    // The squads' spawn points: the authored ones, else the active ones under the level, gathered once.
    const List<Weak<AlliesSpawn>>& AlliesSpawns();
    Bounds LevelBounds() const;
    Ref<FightingLine> GetFightingLine(int lineIndex) const;
    // A point in one of the line's active spawn zones, chosen at random, with that zone's path penalties.
    bool GetAvailablePositionForSpawning(int lineIndex, Vector3& position, List<PathfindingPenalty>& penalties);
    void SetSpawnerActive(int lineId, std::string spawnZoneName, bool isActive);

    // Prepares the level for a fight; waits for the navigation graph when it still has to be built.
    Routine Init();
    void InitLines();
    void SetActive(bool isActive);
    void SetBorderObjectsActive(bool active);
    void SetEnabledFlagControllers(bool enabled);
    void Deactivate();
    void SpawnAllies();
    void DeSpawnAllies();
    void ClearFlagStands();
    // The capture points go onto the fight overlay and off it again.
    void OnPlay();
    void OnStop();
    void InitGraph();
    Routine InitGraphAsync();
    void SyncMovedCollidersToPhysics();
    // Whether the level has what a fight needs; logs what it lacks.
    bool IsValid() const;
    Ref<GDPointData> GetLevelGdPointData() const;
    Ref<FightingCapturePoint> FindCapturePointForFlagStand(Vector3 worldPosition) const;
    // The level's own way into and out of its fight.
    void StartLevel();
    void StopLevel();
    void HandleCaptureBy(Ref<FightingCapturePoint> capturePoint);

    // The level's green fogs, which it resets when it is activated or starts.
    void AddZombieFog(const Ref<ZombieFog>& fog);
    void RemoveZombieFog(const Ref<ZombieFog>& fog);

    // Stages.
    // Stores the stage in the level's saved record, which then shows it.
    void ApplyStageId(int stageId);
    // Shows the stage that the level's saved record stands at.
    void ApplyStageIdFromData(int stageId);
    Ref<SceneObject> GetStageInstanceFromTemplateRef(const AssetReference& reference) const;
    void ForceUnregisterBakingContext();
    List<Ref<BakedChunkableObjectComponentData>> GetBakedData() const override { return bakedData; }
    // For the level tools: a level is baked before its stages, and can be left out of the baking.
    static constexpr int Editor_BakingContextPriority = 0;
    void Editor_SetContextEnableState(bool isActive) { disabledBakingContext = !isActive; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    REFLECTED(FightingLevel);

    void ApplyStageTemplates(int stageId);
    void ApplyStageWorldObjects(int stageId);
    void ApplyStageWorldZones(int stageId);
    void RegisterBakingContext();
    void GatherNonStageChunkables();
    void ResetFogs();

    List<Weak<AlliesSpawn>> alliesSpawns;
    OrderedMap<int, List<Weak<EnemySpawnZone>>> spawnZones;
    OrderedMap<Weak<FightingLine>, int> pointByLineDict;
    OrderedSet<Weak<ZombieFog>> zombieFogs;
    List<Weak<ChunkableObjectComponent>> nonStageChunkableObjects;
    List<Ref<BakedChunkableObjectComponentData>> bakedData;
    List<Ref<BakedChunkableObjectComponentData>> registeredBakedChunkCaches;
    List<Weak<ChunkableObjectComponent>> registeredLiveChunkables;
};

}  // namespace hollowmere
