/*
 * Lists the fields of FightingGlobal for reflection, so a field added to the class needs a line
 * here to be reflected too.
 */
#include "game/fights/FightingGlobal.h"

#include "engine/reflect/Reflect.h"
#include "game/fights/agents/FightingAgentSettings.h"

namespace hollowmere {

REFLECT(FightingGlobal, Asset) {
    FIELD(defaultFightingAgentSettings);
    FIELD(bloodDecalSpawnProbability);
    FIELD(bonesDecalSpawnProbability);
    FIELD(gutsDecalSpawnProbability);
    FIELD(decalsLifeTime);
    FIELD(decalOverlapCullFactor);
    FIELD(maxActiveDecals);
}

}  // namespace hollowmere
