#pragma once

#include "game/world/data/content/SceneWgoContentPart.h"

namespace hollowmere {

class ZombieFog;

// A content part that is the stage of a fight.
class FightingLevel : public SceneWgoContentPart {
public:
    std::string id;

    void ForceUnregisterBakingContext();
    // The level's green fogs, which it resets when it is activated or starts.
    void AddZombieFog(const Ref<ZombieFog>& fog);
    void RemoveZombieFog(const Ref<ZombieFog>& fog);
};

}  // namespace hollowmere
