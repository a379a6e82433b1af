#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"

namespace hollowmere {

// How fighters of one kind move, avoid each other and give way to the player.
class FightingAgentSettings : public Asset {
public:
    float aiPathRadius = 0.22f;  // also half the spacing of the ring of extra places around a target
    float aiPathHeight = 2;
    float rvoDensityBehaviorDensityThreshold = 0.5f;
    bool useDockPointPrioritizationByWeapon = false;
    float defaultRvoPriority = 0.5f;
    bool slowWhenNotFacingTarget = false;
    bool preventMovingBackwards = false;  // only together with the one above
    float wallForce = 3;
    float wallDist = 1;
    float rvoAgentTimeHorizon = 0.3f;
    float rvoAgentObstacleTimeHorizon = 0.15f;
    int rvoMaxNeighbours = 10;
    float mainHeroPushAllyRvoPriority = 0.15f;
    float mainHeroPushHoldTime = 0.35f;  // seconds

private:
    REFLECTED(FightingAgentSettings);
};

}  // namespace hollowmere
