#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/Environment.h"
#include "game/diagnostics/PlayerStatusReport.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

// Scripts that drive the real program from outside read these lines to know when to press keys and whether the
// player walked.
class PlayerStatusReportTest : public GamePlayTest {
protected:
    // The switch is given back as it was, so that the tests after these in one process run without the report.
    void TearDown() override {
        GamePlayTest::TearDown();
        if (switchBefore) {
            Environment::Override(PlayerStatusReport::SWITCH_VARIABLE, *switchBefore);
        } else {
            Environment::ForgetOverride(PlayerStatusReport::SWITCH_VARIABLE);
        }
    }

    static std::optional<Environment::Value> CurrentSwitch() {
        return Environment::OverrideOf(PlayerStatusReport::SWITCH_VARIABLE);
    }

    static void AskForTheReport(bool wanted) {
        Environment::Override(PlayerStatusReport::SWITCH_VARIABLE, wanted ? Environment::Value("1") : std::nullopt);
    }

    const std::optional<Environment::Value> switchBefore = CurrentSwitch();
};

TEST_F(PlayerStatusReportTest, WhenAskedTheMenuAndThenThePlayerInTheCellAreReported) {
    AskForTheReport(true);
    BootToMenu();
    RunFor(1.1f);
    EXPECT_TRUE(log.Contains("[Report] main menu"));

    StartNewGame();
    RunUntil([] { return MainGame::GetPlayerController()->IsControlsEnabled(); }, 20);
    log.Clear();
    RunFor(1.1f);
    EXPECT_TRUE(log.Contains("[Report] scene [Prison] at [104, 3] control [True]")) << log.ToString();
    EXPECT_FALSE(log.Contains("[Report] main menu"));
}

TEST_F(PlayerStatusReportTest, AShippedRunReportsNothing) {
    AskForTheReport(false);
    StartNewGame();
    RunFor(1.1f);
    EXPECT_FALSE(log.Contains("[Report]"));
}

}  // namespace
}  // namespace hollowmere
