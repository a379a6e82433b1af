#include <cstdlib>
#include <optional>
#include <string>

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
            setenv(PlayerStatusReport::SWITCH_VARIABLE, switchBefore->c_str(), true);
        } else {
            unsetenv(PlayerStatusReport::SWITCH_VARIABLE);
        }
    }

    static std::optional<std::string> CurrentSwitch() {
        const char* value = std::getenv(PlayerStatusReport::SWITCH_VARIABLE);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }

    static void AskForTheReport(bool wanted) {
        if (wanted) {
            setenv(PlayerStatusReport::SWITCH_VARIABLE, "1", true);
        } else {
            unsetenv(PlayerStatusReport::SWITCH_VARIABLE);
        }
    }

    const std::optional<std::string> switchBefore = CurrentSwitch();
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
