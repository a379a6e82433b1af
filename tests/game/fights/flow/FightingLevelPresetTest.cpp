/*
 * Checks the times a line works out from its phases, with missing phases among them.
 */
#include <gtest/gtest.h>

#include "support/game/FightScripts.h"

namespace hollowmere {
namespace {

TEST(FightingLineDataTest, TheLastSpawnEndsAfterEverythingBeforeIt) {
    // Pauses after the last spawn do not count: 10 + 20 gives 30, not 35. Without a spawn the
    // answer is -1.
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
