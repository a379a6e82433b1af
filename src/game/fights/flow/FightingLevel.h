#pragma once

#include "game/navigation/movement/PathfindingPenalty.h"
#include "game/world/data/content/SceneWgoContentPart.h"

namespace hollowmere {

class AlliesSpawn;
class FightingCapturePoint;
class FightingLevelPreset;
class FightingLine;
class ZombieFog;

// A content part that is the stage of a fight.
class FightingLevel : public SceneWgoContentPart {
public:
    std::string id;
    Ref<FightingLevelPreset> fightingLevelPreset;  // the enemy waves of each line
    List<Weak<FightingLine>> fightingLines;        // the place in the list is the line's index
    Weak<FightingCapturePoint> baseCapturePoint;   // the point beside the player's base
    std::string levelGdPointId;                    // where the keeper arrives for the pre-fight
    std::string fightbackGdPointId;                // where he goes home after a lost fight
    std::string fightbackAfterWinGdPointId;        // and after a won one
    bool isInsideIndoor = false;                   // lit as a room
    bool isInsideDungeon = false;                  // lit as a dungeon; plays the sewer music
    int currentStageId = 0;                        // the last stage made current
    bool graphWasInitialized = false;              // the navigation graph has been scanned for this fight

    Ref<FightingLevelPreset> GetFightingLevelPreset() const { return fightingLevelPreset; }
    const List<Weak<FightingLine>>& FightingLines() const { return fightingLines; }

    void ForceUnregisterBakingContext();
    // Whether the level has what a fight needs; logs what it lacks.
    bool IsValid() const;
    // Stores the stage in the level's saved record and shows it.
    void ApplyStageId(int stageId);
    std::string EnvironmentPreset() const;
    void SetBorderObjectsActive(bool active);
    void InitGraph();
    // The level's own set-up has run and the fight can begin.
    bool IsInitialized() const;
    void InitLines();
    void SpawnAllies();
    void DeSpawnAllies();
    void SetEnabledFlagControllers(bool enabled);
    void ClearFlagStands();
    void OnPlay();
    void OnStop();
    void Deactivate();
    // A free place in one of the line's active spawn zones, with that zone's path penalties.
    bool GetAvailablePositionForSpawning(int lineId, Vector3& position, List<PathfindingPenalty>& penalties);
    // Shows the stage that the level's saved record stands at.
    void ApplyStageIdFromData(int stageId);
    // The level's green fogs, which it resets when it is activated or starts.
    void AddZombieFog(const Ref<ZombieFog>& fog);
    void RemoveZombieFog(const Ref<ZombieFog>& fog);
    // The squads' spawn points: the authored ones, else the active ones under the level.
    const List<Weak<AlliesSpawn>>& AlliesSpawns();

private:
    List<Weak<AlliesSpawn>> alliesSpawns;
};

}  // namespace hollowmere
