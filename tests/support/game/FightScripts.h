/*
 * Lets a test write a wave script as nested calls: Spawn and Pause each make a timed phase, and
 * Script gathers them into one line.
 */
#pragma once

#include "game/fights/flow/FightingLevelPreset.h"

namespace hollowmere {

// Wave scripts written out in a test: Script({Spawn(30), Pause(20)}).
inline Ref<FightingPhaseData> WithDuration(Ref<FightingPhaseData> phase, int seconds) {
    // Changes the phase passed in and returns that same object.
    phase->duration = seconds;
    return phase;
}

inline Ref<FightingPhaseData> Spawn(int seconds) { return WithDuration(New<FightingPhaseSpawnEnemiesData>(), seconds); }

inline Ref<FightingPhaseData> Pause(int seconds) { return WithDuration(New<FightingPhasePauseData>(), seconds); }

inline Ref<FightingLineData> Script(std::initializer_list<Ref<FightingPhaseData>> phases) {
    const Ref<FightingLineData> line = New<FightingLineData>();
    // Phases keep the order they are written in; an empty list gives a line without phases.
    for (const Ref<FightingPhaseData>& phase : phases) line->phases.Add(phase);
    return line;
}

}  // namespace hollowmere
