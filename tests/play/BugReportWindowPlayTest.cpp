#include "engine/archive/ZipArchive.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/reflect/Json.h"
#include "engine/scene/Scene.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/text/TextLabel.h"
#include "game/diagnostics/bugreport/BugReportCatalog.h"
#include "game/diagnostics/bugreport/BugReportUploader.h"
#include "game/diagnostics/bugreport/BugReporter.h"
#include "game/diagnostics/bugreport/UIBugReportWindow.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/UILoadingOverlay.h"
#include "support/LoopbackTracker.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

class BugReportWindowPlayTest : public GamePlayTest {
protected:
    void TearDown() override {
        BugReportUploader::SetBaseUrl("");
        GamePlayTest::TearDown();
    }

    // The tracker is a setting of the player's preferences; the game reads it when it starts.
    void StartGameWithTracker(const std::string& address) {
        Preferences::SetString(BugReporter::TRACKER_ADDRESS_PREFERENCE, address);
        Preferences::Save();
        BootToMenu();
        StartNewGame();
        RunUntil([] { return !MireUI::Get<UILoadingOverlay>()->GetSceneObject()->IsActiveSelf(); });
        RunFor(2);
    }

    void OpenFromThePauseWindow() {
        PressKey(KeyCode::Escape);
        RunFor(0.3f);
        Click("BugReportButton");
        RunFor(0.3f);
    }

    void FillAndSend(const std::string& title) {
        Click("Content/Title");
        TypeText(title);
        Step();
        EXPECT_FALSE(MireInput::IsInputActive()) << "typing does not steer the player";
        Click("Category_crash");
        Click("Buttons/Send");
        Step();
    }

    static Ref<UIBugReportWindow> Window() { return MireUI::GetWindow<UIBugReportWindow>(); }

    // The text of the dialog that is open.
    static std::string DialogText() {
        const Ref<SceneObject> information = FindShown("Content/Information");
        return information ? information->GetComponent<TextLabel>()->Text() : std::string();
    }

    void WaitForOutcome(const std::string& textId, float seconds) {
        const std::string expected = BugReportLoc::L(textId);
        RunUntil([&] { return DialogText() == expected; }, seconds);
    }
};

// The player reports from the pause window: a title is needed, and the tracker gets one request with everything.
TEST_F(BugReportWindowPlayTest, AReportFromThePauseWindowReachesTheTracker) {
    LoopbackTracker tracker({{201, R"({"id":"R-5"})"}});
    tracker.SetMeta(R"({"categories":[{"id":"crash","label":"Crash"},{"id":"suggestion","label":"Idea"}]})");
    StartGameWithTracker(tracker.BaseUrl());
    SetDrawing(Drawing::On);  // the report's picture is taken of what was drawn
    OpenFromThePauseWindow();
    ASSERT_TRUE(Window()->IsShown());
    Screenshot("bug-report-window");
    SetDrawing(Drawing::Skipped);

    Click("Buttons/Send");
    Step();
    EXPECT_EQ(FindShown("Content/Status")->GetComponent<TextLabel>()->Text(),
              BugReportLoc::L("bug_report_title_required"));
    EXPECT_TRUE(tracker.Requests().IsEmpty()) << "a report without a title is not sent";
    RunUntil([] { return FindShown("Category_suggestion") != nullptr; });
    EXPECT_FALSE(FindShown("Category_bug")) << "the tracker's kinds replace the built-in ones";

    FillAndSend("The well eats buckets");
    EXPECT_FALSE(Window()->IsShown());
    EXPECT_EQ(DialogText(), BugReportLoc::L("bug_report_sending"));
    WaitForOutcome("bug_report_thanks", 60);
    SetDrawing(Drawing::On);
    Screenshot("bug-report-thanks");
    SetDrawing(Drawing::Skipped);
    EXPECT_TRUE(MireInput::IsInputActive()) << "the game answers the keys again";

    const List<LoopbackTracker::Received> requests = tracker.Requests();
    ASSERT_EQ(requests.Count(), 1);
    const Document report = ParseJson(requests[0].report);
    EXPECT_EQ(report["title"].AsText(), "The well eats buckets");
    EXPECT_EQ(report["category"].AsText(), "crash");
    EXPECT_TRUE(requests[0].files.Contains("screenshot:screenshot.png")) << WriteJson(report);
}

// Shift+F5 opens the window from the menu too, with the built-in kinds in rows of three; a pad's Back closes it, and
// the field it was typing in gives the game its keys back.
TEST_F(BugReportWindowPlayTest, ShiftF5OpensTheWindowAndAPadClosesIt) {
    LoopbackTracker tracker({});
    Preferences::SetString(BugReporter::TRACKER_ADDRESS_PREFERENCE, tracker.BaseUrl());
    Preferences::Save();
    BootToMenu();
    SetDrawing(Drawing::On);
    HoldKey(KeyCode::LeftShift);
    PressKey(KeyCode::F5);
    ReleaseKey(KeyCode::LeftShift);
    Step(2);
    ASSERT_TRUE(Window()->IsShown());
    EXPECT_EQ(Window()->SelectedCategory(), "bug");
    EXPECT_EQ(
        Scenes::FindComponents<UIBugReportWindow>().First()->GetComponentsInChildren<HorizontalLayoutGroup>().Count(),
        1 + 2)
        << "the buttons' row and two rows of categories";
    Screenshot("bug-report-window-menu");
    SetDrawing(Drawing::Skipped);

    ConnectPad();
    Step();
    PressButton(PadButton::East);
    Step();
    EXPECT_FALSE(Window()->IsShown());
    EXPECT_TRUE(MireInput::IsInputActive());
}

// Without the tracker the report is kept for the next launch, and the player is told so.
TEST_F(BugReportWindowPlayTest, AnUnreachableTrackerKeepsTheReport) {
    std::string closedAddress;
    {
        LoopbackTracker gone({});
        closedAddress = gone.BaseUrl();
    }
    StartGameWithTracker(closedAddress);
    OpenFromThePauseWindow();
    FillAndSend("The bridge sways");
    WaitForOutcome("bug_report_failed_retry", 120);
    EXPECT_EQ(Folder::Subfolders(BugReportUploader::PendingRoot()).size(), 1u);
}

// When even keeping it fails, the report is lost, and the player hears that rather than a promise.
TEST_F(BugReportWindowPlayTest, AReportThatCannotBeKeptIsReportedLost) {
    std::string closedAddress;
    {
        LoopbackTracker gone({});
        closedAddress = gone.BaseUrl();
    }
    StartGameWithTracker(closedAddress);
    File::WriteText(BugReportUploader::PendingRoot(), "a file where the folder should be");
    OpenFromThePauseWindow();
    FillAndSend("The bridge sways");
    WaitForOutcome("bug_report_failed", 120);
    SetDrawing(Drawing::On);
    Screenshot("bug-report-lost");
}

}  // namespace
}  // namespace hollowmere
