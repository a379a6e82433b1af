/*
 * Registers the preset's data types for reflection and works out a line's totals by walking its
 * phases in order. A null phase adds no time.
 */
#include "game/fights/flow/FightingLevelPreset.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(FightingPhaseData, Object) { FIELD(duration); }

REFLECT(FightingPhasePauseData, FightingPhaseData) {}

REFLECT(EnemyData) {
    FIELD(id);
    FIELD(count);
}

REFLECT(FightingPhaseSpawnEnemiesData, FightingPhaseData) {
    FIELD(spitSpawnSize);
    FIELD(mixEnemiesForSpawn);
    FIELD(enemies);
}

REFLECT(FightingLineData, Object) {
    FIELD(isEnabled);
    FIELD(maxSpawnedCountAtOnce);
    FIELD(phases);
}

REFLECT(FightingLevelPreset, Asset) { FIELD(lines); }

void FightingPhaseData::UpdatePhase(float, const Ref<FightingLevelPresetProcessor>&, const Ref<FightingLineData>&,
                                    int& sentToSpawnThisTime) {
    // A phase that brings nobody still has to overwrite the caller's variable, or a count left
    // there from before would be read as new.
    sentToSpawnThisTime = 0;
}

float FightingLineData::TotalTime() const {
    float total = 0;
    for (const Ref<FightingPhaseData>& phase : phases) {
        if (phase) total += static_cast<float>(phase->duration);
    }
    return total;
}

int FightingLineData::TotalNeededToSpawn() const {
    int total = 0;
    for (const Ref<FightingPhaseData>& phase : phases) {
        if (const Ref<FightingPhaseSpawnEnemiesData> spawn = As<FightingPhaseSpawnEnemiesData>(phase))
            total += spawn->TotalEnemiesToSpawn();
    }
    return total;
}

// Time is summed phase by phase and noted at each spawn phase, so the last note wins: a pause of
// 5, a spawn phase of 10 and a pause of 3 give 15, while TotalTime gives 18.
float FightingLineData::SecondsAtEndOfLastSpawnEnemyPhase() const {
    float elapsed = 0;
    float endOfLastSpawn = -1;
    for (const Ref<FightingPhaseData>& phase : phases) {
        if (!phase) continue;
        elapsed += static_cast<float>(phase->duration);
        if (Is<FightingPhaseSpawnEnemiesData>(phase)) endOfLastSpawn = elapsed;
    }
    return endOfLastSpawn;
}

}  // namespace hollowmere
