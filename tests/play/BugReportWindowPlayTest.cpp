#include "engine/archive/ZipArchive.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/Json.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/text/TextLabel.h"
#include "game/diagnostics/bugreport/BugReportCatalog.h"
#include "game/diagnostics/bugreport/BugReportLimits.h"
#include "game/diagnostics/bugreport/BugReportUploader.h"
#include "game/diagnostics/bugreport/BugReporter.h"
#include "game/diagnostics/bugreport/UIBugReportWindow.h"
#include "game/gameflow/MainGame.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerData.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/hud/UILoadingOverlay.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowButton.h"
#include "support/LoopbackTracker.h"
#include "support/PictureDifference.h"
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

    static List<Ref<UIDialogWindowButton>> SendingDialogButtons() {
        return MireUI::GetWindow<UIDialogWindow>()->ActiveButtons();
    }

    // The text of the dialog that is open.
    static std::string DialogText() {
        const Ref<SceneObject> information = FindShown("Content/Information");
        return information ? information->GetComponent<TextLabel>()->Text() : std::string();
    }

    void WaitForOutcome(const std::string& textId, float seconds) {
        const std::string expected = BugReportLoc::L(textId);
        RunUntil([&] { return DialogText() == expected; }, seconds);
    }

    // In the yard, with nothing over the screen, so the keeper walks when the game gets the keys.
    void StandInTheYard() {
        PlacePlayerInTheYard();
        MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::FlowScript);
        RunFor(0.5f);
    }

    static Vector3 KeeperPosition() { return MainGame::GetPlayerData()->Position(); }

    // The name of what the pad's focus rests on: a field, or the button that a button's face belongs to.
    static std::string PadFocus() {
        const Ref<GamepadNavigationItem> item = Window()->GetGamepadNavigationController()->FocusedItem();
        if (!item) return {};
        const Ref<SceneObject> object = item->GetSceneObject();
        return object->Name() == "MouseFace" ? object->GetTransform()->Parent()->GetSceneObject()->Name()
                                             : object->Name();
    }

    void PressOnPad(PadButton button) {
        PressButton(button);
        Step();
    }

    static Ref<TextField> Field(std::string_view name) {
        return FindShown(std::string("Content/") + std::string(name))->GetComponent<TextField>();
    }

    static Rect ScreenRectOf(std::string_view pathEnd) { return RectTransform::Of(FindShown(pathEnd))->WorldRect(); }

    // The sent picture shows the scene as it was before the key, not the window that the key opened over it.
    static void ExpectTheSceneWithoutTheWindow(const LoopbackTracker::Received& sent, const Picture& scene,
                                               const Picture& covered, const Rect& windowArea) {
        ASSERT_FALSE(sent.screenshot.empty());
        const std::string& bytes = sent.screenshot;
        const Picture picture = Picture::DecodePng({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
        ASSERT_EQ(picture.width, scene.width);
        ASSERT_EQ(picture.height, scene.height);
        const double fromScene = MeanDifference(picture, scene, windowArea, 2);
        const double fromWindow = MeanDifference(picture, covered, windowArea, 2);
        EXPECT_GT(MeanDifference(scene, covered, windowArea, 2), 20) << "the window changes what its area shows";
        EXPECT_LT(fromScene, fromWindow / 4) << "from the scene " << fromScene << ", from the window " << fromWindow;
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
    SetDrawing(Drawing::On);
    Screenshot("bug-report-title-required");
    SetDrawing(Drawing::Skipped);
    RunUntil([] { return FindShown("Category_suggestion") != nullptr; });
    EXPECT_FALSE(FindShown("Category_bug")) << "the tracker's kinds replace the built-in ones";

    tracker.HoldAnswers();
    FillAndSend("The well eats buckets");
    EXPECT_FALSE(Window()->IsShown());
    EXPECT_EQ(DialogText(), BugReportLoc::L("bug_report_sending"));
    EXPECT_EQ(SendingDialogButtons().Count(), 1) << "the player can always stop waiting";
    SetDrawing(Drawing::On);
    Screenshot("bug-report-sending");
    SetDrawing(Drawing::Skipped);
    tracker.ReleaseAnswers();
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

// A tracker offering thousands of kinds gets its first few shown, with the fields and Send still on the screen; when it
// then turns the report down, the player reads its reason.
TEST_F(BugReportWindowPlayTest, ManyKindsKeepSendOnScreenAndARefusalSaysWhy) {
    LoopbackTracker tracker({{400, R"({"error": "duplicate_report"})"}});
    std::string kinds;
    for (int index = 0; index < 20000; ++index) {
        kinds += Format(R"({0}{{"id":"kind{1}","label":"Kind {1}"}})", index == 0 ? "" : ",", index);
    }
    tracker.SetMeta(R"({"categories":[)" + kinds + "]}");
    StartGameWithTracker(tracker.BaseUrl());
    OpenFromThePauseWindow();
    RunUntil([] { return FindShown("Category_kind0") != nullptr; });
    EXPECT_TRUE(FindShown("Category_kind" + std::to_string(BugReportLimits::MAX_CATEGORIES - 1)));
    EXPECT_FALSE(FindShown("Category_kind" + std::to_string(BugReportLimits::MAX_CATEGORIES)));
    for (const char* part : {"Buttons/Send", "Content/Title", "Content/Steps"}) {
        const Rect shown = ScreenRectOf(part);
        EXPECT_GE(shown.XMin(), 0) << part;
        EXPECT_GE(shown.YMin(), 0) << part;
        EXPECT_LE(shown.XMax(), static_cast<float>(Screen::Width())) << part;
        EXPECT_LE(shown.YMax(), static_cast<float>(Screen::Height())) << part;
    }
    SetDrawing(Drawing::On);
    Screenshot("bug-report-many-kinds");
    SetDrawing(Drawing::Skipped);

    Click("Content/Title");
    TypeText("The lantern flickers");
    Step();
    Click("Category_kind3");
    Click("Buttons/Send");
    Step();
    const std::string refused = MireLocBase::L(BugReportLoc::TURNED_DOWN, "duplicate_report");
    RunUntil([&] { return DialogText() == refused; }, 60);
    SetDrawing(Drawing::On);
    Screenshot("bug-report-refused");
    EXPECT_FALSE(Folder::Exists(BugReportUploader::PendingRoot())) << "a refused report is not kept";
}

// The tracker's names of its kinds may run to any length: each is cut at its own button, which stays in its row and
// in the window.
TEST_F(BugReportWindowPlayTest, LongKindNamesAreCutAtTheirButtons) {
    LoopbackTracker tracker({});
    const std::string forty = "Graves that swallow the shovel at night";
    const std::string longest = std::string(200, 'W') + " and more";
    ASSERT_EQ(forty.size(), 39u);
    tracker.SetMeta(Format(R"({{"categories":[{{"id":"a","label":"{0}!"}},{{"id":"b","label":"{1}"}},)"
                           R"({{"id":"c","label":"Crash"}},{{"id":"d","label":"{0}?"}}]}})",
                           forty, longest));
    StartGameWithTracker(tracker.BaseUrl());
    OpenFromThePauseWindow();
    RunUntil([] { return FindShown("Category_d") != nullptr; });
    ASSERT_TRUE(FindShown("Category_d"));
    Step(2);
    const Rect window = ScreenRectOf("UIBugReportWindow_Big/Frame");
    for (const char* id : {"Category_a", "Category_b", "Category_c", "Category_d"}) {
        SCOPED_TRACE(id);
        const Rect button = ScreenRectOf(id);
        EXPECT_GE(button.XMin(), window.XMin());
        EXPECT_LE(button.XMax(), window.XMax());
        const Ref<TextLabel> label = FindShown(id)->GetComponentInChildren<TextLabel>();
        const Rect labelArea = RectTransform::Of(label)->GetRect();
        EXPECT_LE(label->RenderedSize().x, labelArea.width + 1) << label->Text();
    }
    EXPECT_LE(ScreenRectOf("Category_a").XMax(), ScreenRectOf("Category_b").XMin()) << "no name runs into the next";
    SetDrawing(Drawing::On);
    Screenshot("bug-report-long-kind-names");
    SetDrawing(Drawing::Skipped);
}

// A report the tracker turns down is not kept, so the window keeps what the player wrote for him to send again; once
// a report is taken, the window opens empty.
class RefusedReportTest : public BugReportWindowPlayTest, public testing::WithParamInterface<const char*> {
protected:
    // From the outcome's OK back into the window, by the pause window's button as the player goes.
    void ReopenAfterTheOutcome() {
        ClickAt(CenterOnScreen(SendingDialogButtons().First()));
        RunFor(0.3f);
        if (!FindShown("BugReportButton")) PressKey(KeyCode::Escape);
        RunFor(0.3f);
        Click("BugReportButton");
        RunFor(0.3f);
    }
};

TEST_P(RefusedReportTest, LeavesItsTextInTheWindow) {
    LoopbackTracker tracker({{404, GetParam()}, {201, R"({"id":"R-9"})"}});
    StartGameWithTracker(tracker.BaseUrl());
    OpenFromThePauseWindow();
    Click("Content/Title");
    TypeText("The bell rings twice");
    Click("Content/Steps");
    TypeText("Ring it at dusk");
    Step();
    Click("Category_crash");
    Click("Buttons/Send");
    Step();
    const std::string refused = MireLocBase::L(BugReportLoc::TURNED_DOWN, "not_found");
    RunUntil([&] { return DialogText() == refused; }, 60);
    ASSERT_EQ(DialogText(), refused);
    ReopenAfterTheOutcome();
    ASSERT_TRUE(Window()->IsShown());
    EXPECT_EQ(Field("Title")->Text(), "The bell rings twice");
    EXPECT_EQ(Field("Steps")->Text(), "Ring it at dusk");
    EXPECT_EQ(Window()->SelectedCategory(), "crash");

    Click("Buttons/Send");
    Step();
    WaitForOutcome("bug_report_thanks", 60);
    ReopenAfterTheOutcome();
    ASSERT_TRUE(Window()->IsShown());
    EXPECT_EQ(Field("Title")->Text(), "");
    EXPECT_EQ(Field("Steps")->Text(), "");
    ASSERT_EQ(tracker.Requests().Count(), 2);
    EXPECT_EQ(ParseJson(tracker.Requests()[1].report)["reproSteps"].AsText(), "Ring it at dusk");
}

INSTANTIATE_TEST_SUITE_P(BugReports, RefusedReportTest,
                         testing::Values(R"({"error": "not_found"})",
                                         R"({"error": "not_found", "detail": "no such game"})"),
                         [](const auto& info) { return info.index == 0 ? "ErrorAlone" : "ErrorWithDetail"; });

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

// A tracker that takes the report and never answers does not hold the player: Cancel keeps the report for the next
// launch and says so.
TEST_F(BugReportWindowPlayTest, TheSendingDialogLetsThePlayerStopWaiting) {
    LoopbackTracker tracker({});
    tracker.NeverAnswer();
    StartGameWithTracker(tracker.BaseUrl());
    OpenFromThePauseWindow();
    FillAndSend("The scarecrow turns its head");
    RunUntil([&] { return !tracker.Requests().IsEmpty(); }, 30);
    ASSERT_EQ(DialogText(), BugReportLoc::L("bug_report_sending"));
    const List<Ref<UIDialogWindowButton>> buttons = SendingDialogButtons();
    ASSERT_EQ(buttons.Count(), 1);
    SetDrawing(Drawing::On);
    Screenshot("bug-report-sending-cancel");
    ClickAt(CenterOnScreen(buttons[0]));
    WaitForOutcome("bug_report_failed_retry", 5);
    Screenshot("bug-report-cancelled");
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

// The menu key takes the report's picture at the end of its frame, before the pause window covers the scene.
TEST_F(BugReportWindowPlayTest, TheReportsPictureLeavesOutThePauseWindow) {
    LoopbackTracker tracker({{201, "{}"}});
    StartGameWithTracker(tracker.BaseUrl());
    SetDrawing(Drawing::On);
    RunFor(0.2f);
    const Picture scene = Graphics::CaptureScreen();
    PressKey(KeyCode::Escape);
    RunFor(0.3f);
    const Picture paused = Screenshot("bug-report-pause-window");
    const Rect pauseArea = ScreenRectOf("UIGamePauseWindow_Big/Frame");
    SetDrawing(Drawing::Skipped);

    Click("BugReportButton");
    RunFor(0.3f);
    FillAndSend("The lantern flickers");
    WaitForOutcome("bug_report_thanks", 60);
    ASSERT_EQ(tracker.Requests().Count(), 1);
    ExpectTheSceneWithoutTheWindow(tracker.Requests()[0], scene, paused, pauseArea);
}

// In play, Shift+F5 takes the picture first and opens the report window after it.
TEST_F(BugReportWindowPlayTest, ShiftF5InPlayTakesThePictureBeforeTheWindowOpens) {
    LoopbackTracker tracker({{201, "{}"}});
    StartGameWithTracker(tracker.BaseUrl());
    SetDrawing(Drawing::On);
    RunFor(0.2f);
    HoldKey(KeyCode::LeftShift);
    const Picture scene = Graphics::CaptureScreen();
    PressKey(KeyCode::F5);
    ReleaseKey(KeyCode::LeftShift);
    RunFor(0.3f);
    ASSERT_TRUE(Window()->IsShown());
    const Picture covered = Graphics::CaptureScreen();
    const Rect windowArea = ScreenRectOf("UIBugReportWindow_Big/Frame");
    SetDrawing(Drawing::Skipped);

    FillAndSend("The crows never land");
    WaitForOutcome("bug_report_thanks", 60);
    ASSERT_EQ(tracker.Requests().Count(), 1);
    ExpectTheSceneWithoutTheWindow(tracker.Requests()[0], scene, covered, windowArea);
}

// With only a pad, the focus goes over the fields, the kinds and the buttons; choosing a field types there, and any
// button of the pad ends the typing. The keeper stands still the whole time.
TEST_F(BugReportWindowPlayTest, APadMovesOverTheFieldsKindsAndButtons) {
    LoopbackTracker tracker({});
    StartGameWithTracker(tracker.BaseUrl());
    StandInTheYard();
    ConnectPad();
    PressOnPad(PadButton::Start);
    RunFor(0.3f);
    for (int press = 0; press < 8 && FindShown("BugReportButton/MouseFace") == nullptr; ++press) {
        PressOnPad(PadButton::Down);
    }
    const Ref<GamepadNavigationItem> reportButton = FindShown("BugReportButton")->GetComponent<GamepadNavigationItem>();
    for (int press = 0; press < 8 && !(reportButton && reportButton->IsFocused()); ++press) {
        PressOnPad(PadButton::Down);
    }
    ASSERT_TRUE(reportButton && reportButton->IsFocused());
    PressOnPad(PadButton::South);
    Step(2);
    ASSERT_TRUE(Window()->IsShown());
    const Vector3 standing = KeeperPosition();

    EXPECT_EQ(PadFocus(), "Title");
    EXPECT_FALSE(Field("Title")->IsFocused()) << "a pad does not type by itself";
    EXPECT_TRUE(MireInput::IsInputActive()) << "so the pad keeps its keys";
    PressOnPad(PadButton::Down);
    EXPECT_EQ(PadFocus(), "Steps");
    SetDrawing(Drawing::On);
    Screenshot("bug-report-pad-focus");
    SetDrawing(Drawing::Skipped);
    PressOnPad(PadButton::Down);
    const std::string firstKind = PadFocus();
    EXPECT_TRUE(firstKind.starts_with("Category_")) << firstKind;
    PressOnPad(PadButton::Left);
    const std::string otherKind = PadFocus();
    EXPECT_TRUE(otherKind.starts_with("Category_") && otherKind != firstKind) << otherKind;
    PressOnPad(PadButton::South);
    EXPECT_EQ("Category_" + Window()->SelectedCategory(), otherKind) << "choosing a kind selects it";
    PressOnPad(PadButton::Down);
    PressOnPad(PadButton::Down);
    const std::string button = PadFocus();
    EXPECT_TRUE(button == "Send" || button == "Cancel") << button;

    for (int press = 0; press < 4; ++press) PressOnPad(PadButton::Up);
    ASSERT_EQ(PadFocus(), "Title");
    PressOnPad(PadButton::South);
    Step();
    EXPECT_TRUE(Field("Title")->IsFocused()) << "choosing a field types there";
    TypeText("Stuck");
    Step();
    EXPECT_EQ(Field("Title")->Text(), "Stuck");
    PressOnPad(PadButton::East);
    Step();
    EXPECT_FALSE(Field("Title")->IsFocused()) << "the pad's Back ends the typing";
    EXPECT_TRUE(Window()->IsShown()) << "and only that";
    PressOnPad(PadButton::Down);
    EXPECT_EQ(PadFocus(), "Steps") << "the pad leads again";
    EXPECT_EQ(KeeperPosition(), standing);

    PressOnPad(PadButton::East);
    Step();
    EXPECT_FALSE(Window()->IsShown());
}

TEST_F(BugReportWindowPlayTest, WithTheKeyboardTheFirstArrowLightsTheTitle) {
    LoopbackTracker tracker({});
    StartGameWithTracker(tracker.BaseUrl());
    StandInTheYard();
    HoldKey(KeyCode::LeftShift);
    PressKey(KeyCode::F5);
    ReleaseKey(KeyCode::LeftShift);
    Step(2);
    ASSERT_TRUE(Window()->IsShown());
    Field("Title")->EndEditing();  // as a click beside the fields does
    Step(1);
    PressKey(KeyCode::DownArrow);
    EXPECT_EQ(PadFocus(), "Title");
}

// The letters typed into the report are no orders for the keeper, in either field; once the window is closed the same
// keys walk him again, and the window opened again holds none of the old report's text.
TEST_F(BugReportWindowPlayTest, TypingInTheFieldsNeverMovesTheKeeper) {
    LoopbackTracker tracker({});
    StartGameWithTracker(tracker.BaseUrl());
    StandInTheYard();
    HoldKey(KeyCode::LeftShift);
    PressKey(KeyCode::F5);
    ReleaseKey(KeyCode::LeftShift);
    Step(3);
    ASSERT_TRUE(Window()->IsShown());
    ASSERT_TRUE(Field("Title")->IsFocused());
    const Vector3 standing = KeeperPosition();

    for (const std::string_view field : {"Title", "Steps"}) {
        HoldKey(KeyCode::W);
        TypeText("w");
        RunFor(0.5f);
        ReleaseKey(KeyCode::W);
        EXPECT_EQ(Field(field)->Text(), "w") << field;
        EXPECT_EQ(KeeperPosition(), standing) << field;
        PressKey(KeyCode::Tab);
        Step();
    }

    ASSERT_TRUE(Field("Title")->IsFocused()) << "Tab went round to the title";
    PressKey(KeyCode::Escape);
    Step();
    ASSERT_FALSE(Window()->IsShown()) << "Escape in a field closes the window";
    EXPECT_TRUE(MireInput::IsInputActive());
    HoldKey(KeyCode::W);
    RunFor(0.5f);
    ReleaseKey(KeyCode::W);
    EXPECT_NE(KeeperPosition(), standing) << "the keys walk the keeper when no field takes them";

    HoldKey(KeyCode::LeftShift);
    PressKey(KeyCode::F5);
    ReleaseKey(KeyCode::LeftShift);
    Step(3);
    ASSERT_TRUE(Window()->IsShown());
    for (const std::string_view field : {"Title", "Steps"})
        EXPECT_EQ(Field(field)->Text(), "") << field << ": opened again, the window starts a new report";
}

}  // namespace
}  // namespace hollowmere
