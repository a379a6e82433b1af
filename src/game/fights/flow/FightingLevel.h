#pragma once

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

    Ref<FightingLevelPreset> GetFightingLevelPreset() const { return fightingLevelPreset; }
    const List<Weak<FightingLine>>& FightingLines() const { return fightingLines; }

    void ForceUnregisterBakingContext();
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
