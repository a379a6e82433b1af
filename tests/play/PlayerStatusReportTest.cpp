#include <cstdlib>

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
    static void AskForTheReport(bool wanted) {
        if (wanted) {
            setenv(PlayerStatusReport::SWITCH_VARIABLE, "1", true);
        } else {
            unsetenv(PlayerStatusReport::SWITCH_VARIABLE);
        }
    }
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
