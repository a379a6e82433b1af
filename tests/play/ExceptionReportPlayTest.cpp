/*
 * Drives the exception report overlay inside whole booted games, with a logged exception, a second
 * one after dismissal, log lines that contain tags, and a load that makes no progress. The tests
 * boot before they ask for the overlay through its static Instance, then cause a report through
 * the log or the load watch. Frames are run between a cause and its check so that the overlay can
 * react to it.
 */
#include "engine/core/Log.h"
#include "engine/core/text/Strings.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/TextLabel.h"
#include "game/diagnostics/ExceptionReportWindow.h"
#include "support/LogCapture.h"
#include "support/game/GamePlayTest.h"
#include "support/game/Localized.h"

namespace hollowmere {
namespace {

class ExceptionReportPlayTest : public GamePlayTest {
protected:
    static Ref<ExceptionReportWindow> Overlay() { return ExceptionReportWindow::Instance(); }

    // Throws and catches the exception instead of just constructing it, so the log receives one
    // that has really been thrown.
    static void LogException(const std::string& text) {
        try {
            throw InvalidOperationException(text);
        } catch (const Exception& exception) {
            Log::Exception(exception);
        }
    }

    void ScreenshotBothSizes(const std::string& name) {
        // Drawing is on just for the captures. The last size applied is not undone, so the screen
        // stays at 1920x1080 for the rest of the calling test.
        SetDrawing(Drawing::On);
        for (const auto [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
            ApplyScreenSize(width, height);
            Step(3);
            Screenshot(Format("{}-{}x{}", name, width, height));
        }
        SetDrawing(Drawing::Skipped);
    }
};

TEST_F(ExceptionReportPlayTest, TheStartUpLogNamesNoModLoader) {
    LogCapture captured;
    BootGame();
    EXPECT_TRUE(captured.Contains(LogLevel::Message, "loader: Clean")) << captured.ToString();
}

// The first exception of a run covers the menu with the last twenty log lines; Back puts it away for good.
TEST_F(ExceptionReportPlayTest, TheFirstExceptionShowsTheLastLogLinesUntilBack) {
    log.ExpectError("InvalidOperationException");
    BootToMenu();
    ASSERT_TRUE(Overlay());
    EXPECT_FALSE(Overlay()->IsReportVisible());

    for (int i = 1; i <= 24; ++i) Log::Message("menu line {0:D2}.", i);
    LogException("The well ran dry while the keeper was drawing water.");
    Step(3);
    ASSERT_TRUE(Overlay()->IsReportVisible());
    EXPECT_TRUE(FindShown("ExceptionReport/Root/Frame/Title"));
    const std::string body = Overlay()->Body();
    EXPECT_TRUE(Strings::Contains(body, "menu line 06."));
    EXPECT_FALSE(Strings::Contains(body, "menu line 05.")) << "only the last twenty lines are kept";
    ScreenshotBothSizes("exception-report");
    // Without a pad the foot names Escape, the key that puts the report away, as a pad's names its Back.
    const Ref<SceneObject> tips = FindShown("ExceptionReport/Tips");
    ASSERT_TRUE(tips) << "the report names the key that closes it";
    EXPECT_EQ(tips->GetComponent<TextLabel>()->Text().find("[Esc] " + Localized("tip_back")), 0u);

    PressKey(KeyCode::Escape);
    Step(2);
    EXPECT_FALSE(Overlay()->IsReportVisible());
    EXPECT_TRUE(IsMainMenuShown());

    LogException("A second one, which stays in the log only.");
    Step(2);
    EXPECT_FALSE(Overlay()->IsReportVisible());
}

TEST_F(ExceptionReportPlayTest, TheLogLinesShowAsTheyWereWrittenAndNotAsMarkup) {
    log.ExpectError("InvalidOperationException");
    BootToMenu();
    Log::Message("No stone in <color=#f00>chest</color>");
    LogException("The well ran dry.");
    Step(3);
    ASSERT_TRUE(Overlay()->IsReportVisible());
    const auto showsTheTags = [](const Ref<TextLabel>& label) {
        std::string shown;
        // Collects the characters that the label lays out, because its source string would hold
        // the tags even if they had been consumed as markup.
        for (const CharacterInfo& info : label->Characters()) Unicode::Append(shown, info.character);
        return Strings::Contains(shown, "<color=#f00>chest</color>");
    };
    EXPECT_TRUE(Overlay()->GetComponentsInChildren<TextLabel>().Any(showsTheTags));
}

TEST_F(ExceptionReportPlayTest, AGameStartSilentForTwoMinutesIsReported) {
    BootToMenu();
    // The watched progress stays at 0.5, so the load never advances. The checks after 119 and 121
    // seconds lie on either side of the two-minute limit.
    ExceptionReportWindow::BeginLoadWatch({Unowned, [] { return 0.5f; }});
    RunFor(119);
    EXPECT_FALSE(Overlay()->IsReportVisible());
    RunFor(2);
    ASSERT_TRUE(Overlay()->IsReportVisible());
    EXPECT_EQ(Overlay()->Title(), "Loading stalled");
    ScreenshotBothSizes("loading-stalled");
    ExceptionReportWindow::EndLoadWatch();
}

}  // namespace
}  // namespace hollowmere
