#include <gtest/gtest.h>

#include "game/fights/flow/FightingLevelPreset.h"

namespace hollowmere {
namespace {

Ref<FightingPhaseData> Spawn(int seconds) {
    const Ref<FightingPhaseData> phase = New<FightingPhaseSpawnEnemiesData>();
    phase->duration = seconds;
    return phase;
}

Ref<FightingPhaseData> Pause(int seconds) {
    const Ref<FightingPhaseData> phase = New<FightingPhasePauseData>();
    phase->duration = seconds;
    return phase;
}

Ref<FightingLineData> Script(std::initializer_list<Ref<FightingPhaseData>> phases) {
    const Ref<FightingLineData> line = New<FightingLineData>();
    for (const Ref<FightingPhaseData>& phase : phases) line->phases.Add(phase);
    return line;
}

TEST(FightingLineDataTest, TheLastSpawnEndsAfterEverythingBeforeIt) {
    const std::pair<Ref<FightingLineData>, float> cases[] = {
        {Script({Pause(10), Spawn(20), Pause(5)}), 30},
        {Script({Pause(10)}), -1},
        {Script({}), -1},
        {Script({Spawn(0), nullptr, Spawn(4), Pause(6)}), 4},
    };
    for (const auto& [line, end] : cases) EXPECT_EQ(line->SecondsAtEndOfLastSpawnEnemyPhase(), end);
    EXPECT_EQ(Script({Pause(10), nullptr, Spawn(20), Pause(5)})->TotalTime(), 35) << "a missing phase counts nothing";
}

}  // namespace
}  // namespace hollowmere
