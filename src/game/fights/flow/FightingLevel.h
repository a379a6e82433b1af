#pragma once

#include "game/world/data/content/SceneWgoContentPart.h"

namespace hollowmere {

class AlliesSpawn;
class ZombieFog;

// A content part that is the stage of a fight.
class FightingLevel : public SceneWgoContentPart {
public:
    std::string id;

    void ForceUnregisterBakingContext();
    // The level's green fogs, which it resets when it is activated or starts.
    void AddZombieFog(const Ref<ZombieFog>& fog);
    void RemoveZombieFog(const Ref<ZombieFog>& fog);
    // The squads' spawn points: the authored ones, else the active ones under the level.
    const List<Weak<AlliesSpawn>>& AlliesSpawns();

private:
    List<Weak<AlliesSpawn>> alliesSpawns;
};

}  // namespace hollowmere
