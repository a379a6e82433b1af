/*
 * Covers the overlay that shows a player the first real exception of a run or a start that has
 * stalled. Log lines pass into a small ring of recent entries, and the report's body ends with
 * that ring, so the tests write to the log and then read the window. Ring, load watch and the one
 * report per run are reached through static functions and outlive a single overlay, which is why
 * the fixture ends the run after each test.
 */
#include "engine/core/Log.h"
#include "engine/core/text/Strings.h"
#include "engine/core/text/Unicode.h"
#include "engine/platform/Application.h"
#include "game/diagnostics/ExceptionReportWindow.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

class ExceptionReportWindowTest : public SceneTest {
protected:
    // One report is shown in a run, so each test ends its run as the game does.
    void TearDown() override {
        SceneTest::TearDown();
        Application::OnStopped();
    }

    // Init is called by hand, as the overlay stays hidden after spawning. The ring test wants only
    // this set-up and drops the returned window.
    Ref<ExceptionReportWindow> SpawnOverlay() {
        const Ref<SceneObject> root = Spawn("extends: startup/exception_report");
        const Ref<ExceptionReportWindow> overlay = root->GetComponent<ExceptionReportWindow>();
        overlay->Init();
        return overlay;
    }

    static std::string Line(int number) { return Format("line {0:D2}.", number); }

    // Taking the exact type as E matters, because throw copies the static type: a parameter of the
    // base type would lose the derived class, and with it the name the report shows.
    template <class E>
    static void ThrowAndLog(const E& exception) {
        try {
            throw exception;
        } catch (const Exception& caught) {
            Log::Exception(caught);
        }
    }
};

TEST_F(ExceptionReportWindowTest, TheRingKeepsTheLastTwentyLinesCutToTheirLimits) {
    SpawnOverlay();
    EXPECT_TRUE(ExceptionReportWindow::FormatRecentLogs().ends_with("--- recent logs ---\n(none)"));

    for (int i = 1; i <= 25; ++i) Log::Message(Line(i));
    const List<CapturedLog> kept = ExceptionReportWindow::RecentLogs();
    ASSERT_EQ(kept.Count(), ExceptionReportWindow::RECENT_LOG_CAPACITY);
    EXPECT_EQ(kept.First().condition, Line(6));
    EXPECT_EQ(kept.Last().condition, Line(25));

    std::string longLine;
    for (int i = 0; i < 2000; ++i) longLine += "\xC3\xA9";  // two bytes each
    // This byte cannot occur in valid UTF-8. The kept text must be valid all the same, with its
    // length counted in characters and not in bytes.
    longLine += "\xFF";
    Log::Warning(longLine);
    const CapturedLog cut = ExceptionReportWindow::RecentLogs().Last();
    EXPECT_EQ(Unicode::CodePointCount(cut.condition), ExceptionReportWindow::MAX_CONDITION_LENGTH);
    EXPECT_TRUE(Unicode::IsValidUtf8(cut.condition)) << "a cut never splits a character";
    EXPECT_EQ(cut.type, CapturedLogType::Warning);

    const std::string recent = ExceptionReportWindow::FormatRecentLogs();
    EXPECT_FALSE(Strings::Contains(recent, Line(6))) << "the oldest line made way for the long one";
    EXPECT_TRUE(Strings::Contains(recent, "] Log: " + Line(25)));
}

// Only the first exception that is no cancellation shows; warnings, errors and later exceptions do not.
TEST_F(ExceptionReportWindowTest, TheFirstRealExceptionShowsItsReportOnce) {
    // Errors written on purpose are announced beforehand.
    log.ExpectError("broken");
    log.ExpectError("InvalidOperationException");
    log.ExpectError("OperationCanceledException");
    const Ref<ExceptionReportWindow> overlay = SpawnOverlay();
    EXPECT_FALSE(overlay->GetSceneObject()->IsActiveSelf()) << "hidden until there is something to show";

    Log::Warning("careful");
    Log::Error("broken");
    // A cancellation must not use up the one report of the run either: the exception after it
    // still has to show.
    ThrowAndLog(OperationCanceledException());
    EXPECT_FALSE(overlay->IsReportVisible());

    ThrowAndLog(InvalidOperationException("the first"));
    ASSERT_TRUE(overlay->IsReportVisible());
    EXPECT_EQ(overlay->Title(), "Exception");
    const std::string body = overlay->Body();
    EXPECT_TRUE(body.starts_with("InvalidOperationException: the first")) << body;
    EXPECT_TRUE(Strings::Contains(body, "] Warning: careful"));
    EXPECT_TRUE(Strings::Contains(body, "] Error: broken"));

    // Hidden first, so that the last check can tell whether the second exception opened the window
    // again.
    overlay->Hide();
    ThrowAndLog(InvalidOperationException("the second"));
    EXPECT_FALSE(overlay->IsReportVisible());
}

struct StallCase {
    const char* name;
    float sampleStep;  // how far the loading progress moves each frame
    bool hitchMidway;  // one frame of a whole second halfway
    bool logMidway;
    bool expectStall;
};

// The watch reports 120 s of frames without a log line, a long frame or progress of at least 0.001.
TEST_F(ExceptionReportWindowTest, AStartWithoutProgressIsReportedAsStalled) {
    // At 0.002 a frame the first case passes 1 after 500 frames and keeps climbing: the watch
    // looks at the change, not at the value.
    const StallCase cases[] = {
        {"moving", 0.002f, false, false, false},
        {"with a hitch", 0, true, false, false},
        {"with a log line", 0, false, true, false},
        {"still", 0, false, false, true},  // last: it takes the one report of the run
    };
    const Ref<ExceptionReportWindow> overlay = SpawnOverlay();
    for (const StallCase& stall : cases) {
        SCOPED_TRACE(stall.name);
        float progress = 0;
        // The callback holds a reference to this turn's progress, so EndLoadWatch must run before
        // the turn ends.
        ExceptionReportWindow::BeginLoadWatch({Unowned, [&] { return progress += stall.sampleStep; }});
        // At 60 frames a second 7300 frames last about 121.7 s, just over the limit. An
        // interruption at frame 3600 leaves only about 61.7 s, too short for a new stall.
        for (int frame = 0; frame < 7300; ++frame) {
            if (frame == 3600 && stall.hitchMidway) StepFrames(1, 1.0f);
            if (frame == 3600 && stall.logMidway) Log::Message("still loading");
            StepFrames();
        }
        EXPECT_EQ(overlay->IsReportVisible(), stall.expectStall);
        ExceptionReportWindow::EndLoadWatch();
        if (stall.expectStall) {
            EXPECT_EQ(overlay->Title(), "Loading stalled");
            EXPECT_TRUE(overlay->Body().starts_with(
                "Loading stalled for 120s with no logs and no loading progress.\n\n--- recent logs ---\n"));
            overlay->Hide();
        }
    }
}

}  // namespace
}  // namespace hollowmere
