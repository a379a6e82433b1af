#include "game/fights/FightingGlobal.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(FightingGlobal, Asset) {
    FIELD(bloodDecalSpawnProbability);
    FIELD(bonesDecalSpawnProbability);
    FIELD(gutsDecalSpawnProbability);
    FIELD(decalsLifeTime);
    FIELD(decalOverlapCullFactor);
    FIELD(maxActiveDecals);
}

}  // namespace hollowmere
