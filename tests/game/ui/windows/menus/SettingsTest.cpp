/*
 * Plays the settings as a player does, with clicks and key presses from the main menu, and then
 * compares what the rows show with the GameSettings instance, the screen and the stored
 * preferences. OpenFromMenu boots the program, opens the window and is the usual way in; tests
 * that need something stored or changed before the window opens do that step first. The
 * parameterised suites repeat their tests over several desktop sizes and drop the process-wide
 * list of resolutions before each one.
 */
#include "engine/core/Environment.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/gameflow/GameSettings.h"
#include "game/localization/MireLocBase.h"
#include "game/rendering/platform/ResolutionConfig.h"
#include "game/saves/SaveSystem.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/UISlider.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/menus/UIMainMenuWindow.h"
#include "game/ui/windows/menus/settings/UIGameBindingSettingsWindow.h"
#include "game/ui/windows/menus/settings/UIGameSettingsWindow.h"
#include "support/LabelFaults.h"
#include "support/game/MenuPlayTest.h"

namespace hollowmere {
namespace {

class SettingsTest : public MenuPlayTest {
protected:
    // The program opens its window at 1280x720, whatever the desktop, as it does for a player.
    void OpenFromMenu(int desktopWidth = 0, int desktopHeight = 0) {
        // The desktop size has to be in the settings before the boot, since the first run chooses
        // its resolution then. Tests that do not care about the desktop leave both at 0.
        AppSettings settings = GameAppSettings();
        settings.window.desktopWidth = desktopWidth;
        settings.window.desktopHeight = desktopHeight;
        BootToMenu(settings);
        // The menu gets a second to settle before the click, and the click gets a step before the
        // window is expected.
        RunFor(1);
        Click("Column/Settings");
        Step();
        // A fatal assertion returns from this helper alone, which is also why the helper has to
        // return void; the test that called it carries on.
        ASSERT_TRUE(Window()->IsShown());
    }

    static Ref<UIGameSettingsWindow> Window() { return MireUI::GetWindow<UIGameSettingsWindow>(); }
    static Ref<GameSettings> Settings() { return GameSettings::Instance(); }
};

TEST_F(SettingsTest, OpensFromTheMenuAndReturnsToItOnOkAndOnBack) {
    OpenFromMenu();
    Screenshot("settings");
    Click("Content/Ok");
    Step();
    EXPECT_FALSE(Window()->IsShown());
    EXPECT_TRUE(MireUI::GetWindow<UIMainMenuWindow>()->IsShown());

    // The window is opened a second time because each way out, the Ok button and the Escape key,
    // has to lead to the menu by itself.
    Click("Column/Settings");
    Step();
    PressKey(KeyCode::Escape);
    Step();
    EXPECT_FALSE(Window()->IsShown());
    EXPECT_TRUE(MireUI::GetWindow<UIMainMenuWindow>()->IsShown());
}

TEST_F(SettingsTest, TheControlsOpenFromTheMenusSettingsAndLeadBackThroughThemToTheMenu) {
    OpenFromMenu();
    Click("Content/Controls");
    Step();
    // The reference is kept over the closing below, so that the same window can be asked whether
    // it is still shown.
    const Ref<UIGameBindingSettingsWindow> controls = MireUI::GetWindow<UIGameBindingSettingsWindow>();
    ASSERT_TRUE(controls->IsShown());
    EXPECT_FALSE(Window()->IsShown());
    EXPECT_FALSE(FindShown("Info/Corner/Developer")) << "the makers' names make way for the wide window";
    Screenshot("controls");

    Click("Buttons/Ok");
    Step();
    EXPECT_FALSE(controls->IsShown());
    ASSERT_TRUE(Window()->IsShown()) << "the controls come back to the settings";
    EXPECT_TRUE(FindShown("Info/Corner/Developer")) << "and the names with them";
    Click("Content/Ok");
    Step();
    EXPECT_TRUE(MireUI::GetWindow<UIMainMenuWindow>()->IsShown()) << "and the settings to the menu, as before";
}

TEST_F(SettingsTest, TheScreenModeStepsThroughItsThreeModesAndWraps) {
    OpenFromMenu();
    const List<ScreenMode>& modes = UIGameSettingsWindow::screenModes;
    // The start is read from the row, so the test holds for whichever mode the run begins in. The
    // row's index and the index in screenModes must mean the same mode, which the next check makes
    // sure of.
    const int start = Shown<UISwitchButton>("ScreenMode")->CurrentFieldIndex();
    EXPECT_EQ(modes[start], Settings()->screenMode);
    for (int step = 1; step <= 3; ++step) {
        Click("ScreenMode/Next");
        // The remainder carries the expectation past the end: from a start of 1 the three clicks
        // give 2, 0 and 1, so the last one is back at the start.
        EXPECT_EQ(Settings()->screenMode, modes[(start + step) % 3]) << step;
    }
}

// A window resized by hand to a size the display does not list is named as it is, and the row steps on from it.
TEST_F(SettingsTest, TheResolutionRowNamesAnUnlistedWindowSizeAndStepsOnFromIt) {
    OpenFromMenu();
    // The settings are closed while the window is resized, so the row is filled afresh from the
    // new size when they open again.
    Click("Content/Ok");
    // Larger than the desktop, whichever size the run's display has (1600x1000 beside 1280x720).
    const DisplayMode desktop = Screen::DesktopMode();
    const std::string desktopName = Format("{}x{}", desktop.width, desktop.height);
    // On a desktop of 1600x1000 this is 1920x1280, and on one of 1280x720 it is 1600x1000. The
    // same sums are repeated in the call below and must stay equal to these.
    const std::string unlistedName = Format("{}x{}", desktop.width + 320, desktop.height + 280);
    Screen::SetResolution(desktop.width + 320, desktop.height + 280, FullScreenMode::Windowed);
    // The settings need some running time to follow the window's new size before the row is read.
    RunFor(0.5f);
    Click("Column/Settings");
    Step();
    // An index of -1 means that the size is not in the list. Without this check the test could
    // pass on a listed size and prove nothing about unlisted ones.
    ASSERT_EQ(ResolutionConfig::FindResolutionConfigIndex(Settings()->resolutionConfig), -1) << "not listed";
    const Ref<UISwitchButton> row = Shown<UISwitchButton>("Resolution");
    EXPECT_TRUE(Window()->GetComponentsInChildren<TextLabel>().Any(
        [&](const Ref<TextLabel>& label) { return label->Text() == unlistedName; }));
    Screenshot("settings_unlisted_size");

    // The display lists only its desktop, which the larger window follows in the row: the row ends at the larger
    // window, and steps back down to the desktop.
    const int unlisted = row->CurrentFieldIndex();
    // Index 0 is the desktop's own size and index 1 the larger window, since the row runs from
    // small to large.
    EXPECT_EQ(unlisted, 1);
    // This row stops at its end, unlike the screen mode row, which wraps. If it wrapped, the click
    // would land on 0.
    Click("Resolution/Next");
    Step(2);
    EXPECT_EQ(row->CurrentFieldIndex(), unlisted) << "the largest size is the row's end";
    Click("Resolution/Previous");
    Step(2);
    EXPECT_EQ(Settings()->resolutionConfig->GetResolutionName(), desktopName);
    EXPECT_EQ(Screen::Width(), desktop.width);
    EXPECT_EQ(row->CurrentFieldIndex(), 0) << "the row stays where it was stepped after the window follows";

    // Once the window has the size chosen here, dragging it to another size is followed as the first drag was.
    Click("Content/Ok");
    RunFor(0.5f);
    // Smaller than the desktop this time, so 1600x1000 becomes 1400x900. The settings are closed
    // here, so the new name has to come from following the window and not from opening the row.
    Screen::SetResolution(desktop.width - 200, desktop.height - 100, FullScreenMode::Windowed);
    RunFor(0.5f);
    EXPECT_EQ(Settings()->resolutionConfig->GetResolutionName(),
              Format("{}x{}", desktop.width - 200, desktop.height - 100));
    EXPECT_EQ(Screen::Width(), desktop.width - 200);
}

TEST_F(SettingsTest, AVolumeAppliesAtOnceAndIsStored) {
    OpenFromMenu();
    Click("Music/Less");
    // The 75 rests on both the volume the run starts with and the size of one press, so a change
    // to either changes this number and the one below.
    EXPECT_EQ(Settings()->musicVolume, 75);
    // The key is part of the search, so another volume that also stands at 75 cannot satisfy it.
    // The text is matched without a space after the colon, as the settings are written. Ok has not
    // been clicked, so the change itself must have stored it.
    EXPECT_NE(Preferences::GetString("settings").find("\"musicVolume\":75"), std::string::npos);
}

TEST_F(SettingsTest, ChangingTheLanguageRelabelsTheWindowAndKeepsThePositions) {
    // This has to come before the boot, because the first start picks its language then.
    Environment::Override("LANGUAGE",
                          "en_US");  // whatever language the tests run in, a first start in English, the next is German
    OpenFromMenu();
    // Taken before the change, because relabelling the rows could also reset which field each one
    // stands on.
    const int screenMode = Shown<UISwitchButton>("ScreenMode")->CurrentFieldIndex();
    Click("Language/Next");
    Step();
    EXPECT_EQ(Settings()->language, "de");
    EXPECT_EQ(MireLocBase::CurrentLang(), "de");
    EXPECT_EQ(Shown<UISwitchButton>("ScreenMode")->CurrentFieldIndex(), screenMode);
    EXPECT_EQ(Shown<TextLabel>("Content/Ok/MouseFace/Label")->Text(), "OK");
    EXPECT_EQ(Shown<TextLabel>("Rows/Voices/Label")->Text(), "Stimmen");
    // With the keyboard in use the button's face also names its key, ahead of the caption.
    const std::string controls = Shown<TextLabel>("Content/Controls/MouseFace/Label")->Text();
    EXPECT_TRUE(controls.ends_with("Steuerung")) << controls;
    Screenshot("settings_de");
}

TEST_F(SettingsTest, AStoredLanguageWithoutTextsShowsEnglishAndIsKeptUntilAnotherIsChosen) {
    // Booted directly and not through OpenFromMenu, because the language has to be in place before
    // the settings window is opened.
    BootToMenu();
    Settings()->language = "fr";
    Settings()->ApplyLanguageSettings(true);
    RunFor(1);
    Click("Column/Settings");
    Step();
    const Ref<UISwitchButton> languages = Shown<UISwitchButton>("Language");
    // Three places are compared: the language of the texts and the row fall back to English, while
    // the stored choice stays "fr".
    EXPECT_EQ(MireLocBase::CurrentLang(), "en");
    EXPECT_EQ(languages->CurrentFieldIndex(), 0);
    EXPECT_EQ(Shown<TextLabel>("Language/Field/Value")->Text(), "English");
    // Loaded again from the store and not read from the live instance, so a fallback that was
    // saved over the player's choice would be noticed.
    EXPECT_EQ(SaveSystem::LoadGameSettings()->language, "fr") << "a pack of it may come back";
    Screenshot("settings_language_en");

    // The row stands on English at index 0, so one step reaches German, and only this deliberate
    // choice replaces "fr".
    Click("Language/Next");
    Step();
    EXPECT_EQ(Settings()->language, "de");
    Screenshot("settings_language_de");
}

// One desktop to run on and the name its resolution must have. The name is given in full because
// it does not follow from the two numbers alone: 2560x1440 is named "2560x1440(x2)", while
// 1920x1080 has no suffix.
struct Desktop {
    int width;
    int height;
    std::string resolutionName;
};

// The list of resolutions is built once a process from the displays, so each desktop starts it afresh.
class SettingsOnADesktopTest : public SettingsTest, public testing::WithParamInterface<Desktop> {
protected:
    // This runs before the test body boots the program, so the list is built again for the desktop
    // handed to OpenFromMenu and not kept from the previous parameter.
    void SetUp() override { ResolutionConfig::ForgetAvailableResolutions(); }
};

TEST_P(SettingsOnADesktopTest, AFirstRunFillsTheDesktopAndTheSettingsShowWhatIsDrawn) {
    const Desktop desktop = GetParam();
    OpenFromMenu(desktop.width, desktop.height);

    EXPECT_EQ(Screen::GetFullScreenMode(), FullScreenMode::FullScreenWindow);
    EXPECT_EQ(Screen::Width(), desktop.width);
    EXPECT_EQ(Screen::Height(), desktop.height);
    // The name is checked in the settings and again in the row's label, since either could be
    // right without the other.
    EXPECT_EQ(Settings()->resolutionConfig->GetResolutionName(), desktop.resolutionName);
    EXPECT_EQ(Shown<TextLabel>("Rows/Resolution/Field/Value")->Text(), desktop.resolutionName);
    Screenshot(Format("settings_first_run_{0}", desktop.resolutionName));
}

TEST_P(SettingsOnADesktopTest, AStoredResolutionIsTheOneDrawnAfterARestart) {
    const Desktop desktop = GetParam();
    // The preferences are written before the program boots, so the product is set by hand, from
    // the same GameAppSettings that the boot uses.
    Application::SetProduct(GameAppSettings().product);
    // 1600x900 is neither of the desktops this suite runs on, so the sizes below can only come
    // from the stored settings and not from a first run filling the desktop.
    Preferences::SetString(SaveSystem::GAME_SETTINGS_PLAYER_PREFS_KEY,
                           R"({"screenMode": 0, "resolutionConfig": {"width": 1600, "height": 900, "pixelSize": 2}})");
    Preferences::Save();
    OpenFromMenu(desktop.width, desktop.height);

    EXPECT_EQ(Screen::Width(), 1600);
    EXPECT_EQ(Screen::Height(), 900);
    EXPECT_EQ(Settings()->resolutionConfig->GetResolutionName(), "1600x900");
}

// Adds nothing to its base, but gives the test below a suite name of its own and so its own list
// of desktops. The tests of the base suite are not repeated for these sizes.
class SettingsOnAnyDesktopTest : public SettingsOnADesktopTest {};

// Below 1280x720 the windows are drawn at their smallest scale, or they would not fit; the settings say so there, at
// the resolution row, and not under whatever other row is lit.
TEST_P(SettingsOnAnyDesktopTest, OnlyBelow1280x720TheSettingsSayThatLargerScreensDrawTheInterfaceTwiceAsLarge) {
    const Desktop desktop = GetParam();
    OpenFromMenu(desktop.width, desktop.height);
    // One short side is enough: 1024x768 is small through its width, although its height passes.
    // 1280x720 itself is not small.
    const bool isSmall = desktop.width < 1280 || desktop.height < 720;
    EXPECT_EQ(ResolutionConfig::GetUiScaleFactor() < 2, isSmall);
    const Ref<Transform> resolutionRow = Shown<UISwitchButton>("Resolution")->GetTransform();
    // What has the focus is an item inside the row, so the test looks for the row among its
    // parents. Nothing may be focused at all, hence the check of the reference first.
    const auto isResolutionRowLit = [&] {
        const Ref<GamepadNavigationItem> lit = Window()->GetGamepadNavigationController()->FocusedItem();
        return lit && lit->GetTransform()->IsChildOf(resolutionRow);
    };
    ASSERT_FALSE(isResolutionRowLit()) << "the settings open lit on another row";
    EXPECT_FALSE(FindShown("SmallScreenNote/Label")) << "the note waits for the resolution row";
    // The row is sought by moving down and not by a fixed number of presses, so rows may be added
    // above it. The limit of 12 ends the loop if the row is never reached, and the assertion after
    // it then reports that.
    for (int press = 0; press < 12 && !isResolutionRowLit(); ++press) {
        PressKey(KeyCode::DownArrow);
        Step();
    }
    ASSERT_TRUE(isResolutionRowLit());
    Step();
    const Ref<SceneObject> note = FindShown("SmallScreenNote/Label");
    // Checked both ways: the note must be there on the two small desktops and absent on the two
    // others, where the block below is skipped.
    EXPECT_EQ(static_cast<bool>(note), isSmall);
    if (note) {
        EXPECT_EQ(note->GetComponent<TextLabel>()->Text(), MireLocBase::L("ui_small_screen_note"));
        EXPECT_EQ(FaultOf(note->GetComponent<TextLabel>()), "");
        // The label's parent is SmallScreenNote and the parent of that is the window, from which
        // the frame is found. Moving the note deeper in the window would break this climb.
        const Ref<Transform> window = note->GetTransform()->Parent()->Parent();
        const Rect frame = RectTransform::Of(window->Find("Frame")->GetSceneObject())->WorldRect();
        EXPECT_FALSE(RectTransform::Of(note)->WorldRect().Overlaps(frame)) << "the note stands under the window";
    }
    Screenshot(Format("settings_on_{0}", desktop.resolutionName));
}

INSTANTIATE_TEST_SUITE_P(Sizes, SettingsOnADesktopTest,
                         testing::Values(Desktop{1920, 1080, "1920x1080"}, Desktop{2560, 1440, "2560x1440(x2)"}));

// The four sizes lie on both sides of the border, with 1280x720 exactly on it.
INSTANTIATE_TEST_SUITE_P(Sizes, SettingsOnAnyDesktopTest,
                         testing::Values(Desktop{800, 600, "800x600"}, Desktop{1024, 768, "1024x768"},
                                         Desktop{1280, 720, "1280x720"}, Desktop{1920, 1080, "1920x1080"}));

}  // namespace
}  // namespace hollowmere
