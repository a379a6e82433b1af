#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"

namespace hollowmere {

class FightingAgentSettings;

// The settings of fights that the whole game shares.
class FightingGlobal : public Asset {
public:
    Ref<FightingAgentSettings> defaultFightingAgentSettings;  // for the fighters whose template gives none
    float bloodDecalSpawnProbability = 0.5f;
    float bonesDecalSpawnProbability = 1;
    float gutsDecalSpawnProbability = 1;
    float decalsLifeTime = 10;  // seconds
    // A new decal removes older ones nearer than this share of the overlap distance.
    float decalOverlapCullFactor = 0.35f;
    int maxActiveDecals = 256;  // of all bands together; 0 means no limit

private:
    REFLECTED(FightingGlobal);
};

}  // namespace hollowmere
