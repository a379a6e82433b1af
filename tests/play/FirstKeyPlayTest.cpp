#include <gmock/gmock.h>

#include "engine/input/DeviceEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/TechDef.h"
#include "game/gameflow/GameSettings.h"
#include "game/localization/MireLocBase.h"
#include "game/mods/ModsBootstrap.h"
#include "game/player/PlayerData.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/Progression.h"
#include "game/progression/QuestSystemData.h"
#include "game/progression/TalentSystemData.h"
#include "game/rendering/platform/ResolutionConfig.h"
#include "game/saves/SaveSlotData.h"
#include "game/saves/SaveSystem.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/controls/UISlider.h"
#include "game/ui/framework/input/ControllerIconLibrary.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/windows/character/CharacterWindow.h"
#include "game/ui/windows/character/MapPageWidget.h"
#include "game/ui/windows/character/QuestTreeElementWidget.h"
#include "game/ui/windows/character/QuestTreePageWidget.h"
#include "game/ui/windows/character/TechTreeElementWidget.h"
#include "game/ui/windows/character/TechTreePageWidget.h"
#include "game/ui/windows/character/TechTreeTabButton.h"
#include "game/ui/windows/character/UIQuestInfoWindow.h"
#include "game/ui/windows/character/UITechTreeElementWindow.h"
#include "game/ui/windows/inventory/UIItemCountWindow.h"
#include "game/ui/windows/menus/UIGamePauseWindow.h"
#include "game/ui/windows/menus/UIMainMenuWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowButton.h"
#include "game/ui/windows/menus/settings/UIGameBindingSettingsWindow.h"
#include "game/ui/windows/menus/settings/UIGameSettingsWindow.h"
#include "game/ui/windows/menus/tutorials/UINotesWindow.h"
#include "game/ui/windows/menus/tutorials/UITutorialWindow.h"
#include "support/game/Localized.h"
#include "support/game/MenuPlayTest.h"

namespace hollowmere {
namespace {

// What the first key does in each window a player meets: it does what the lit control shows, and a window that asks
// opens lit on the answer that loses nothing.
class FirstKeyPlayTest : public MenuPlayTest {
protected:
    static std::string FocusedIn(const Ref<MireWindowBase>& window) {
        const Ref<GamepadNavigationItem> focused = window->GetGamepadNavigationController()->FocusedItem();
        return focused && focused->IsFocused() ? focused->GetSceneObject()->Name() : "nothing";
    }

    static Ref<UIDialogWindow> Dialog() { return MireUI::GetWindow<UIDialogWindow>(); }
    static Ref<UIGamePauseWindow> Pause() { return MireUI::GetWindow<UIGamePauseWindow>(); }
    static Ref<UIMainMenuWindow> Menu() { return MireUI::GetWindow<UIMainMenuWindow>(); }

    // The text of the dialog's lit button, or "nothing".
    static std::string LitAnswer() {
        const Ref<GamepadNavigationItem> focused = Dialog()->GetGamepadNavigationController()->FocusedItem();
        if (!focused || !focused->IsFocused()) return "nothing";
        for (const Ref<UIDialogWindowButton>& button : Dialog()->ActiveButtons()) {
            if (button->GetMireButton()->GetComponent<GamepadNavigationItem>() != focused) continue;
            return button->KeyToReplace() == GameKey::Back ? "Back" : "Other";
        }
        return "a control that is no answer";
    }

    // Down in a window until the named control is lit.
    void MoveFocusDownTo(const Ref<MireWindowBase>& window, std::string_view name) {
        for (int press = 0; press < 16 && FocusedIn(window) != name; ++press) PressKey(KeyCode::DownArrow);
        ASSERT_EQ(FocusedIn(window), name);
    }

    // The settings a player's last run left, read when the game boots.
    static void StoreScreenSettings(const std::string& json) {
        Application::SetProduct(GameAppSettings().product);
        Preferences::SetString(SaveSystem::GAME_SETTINGS_PLAYER_PREFS_KEY, json);
        Preferences::Save();
    }

    // As a player on a desktop of that size. Without a window manager the window stays as it opened when the game
    // asks for a full screen.
    void BootOnDesktop(int desktopWidth, int desktopHeight, bool withWindowManager = true) {
        AppSettings settings = GameAppSettings();
        settings.window.desktopWidth = desktopWidth;
        settings.window.desktopHeight = desktopHeight;
        settings.window.keepsWindowOnFullScreen = !withWindowManager;
        BootToMenu(settings);
    }

    // The menu's Settings by keys.
    void OpenSettingsByKeys() {
        RunFor(1);
        MoveFocusDownTo(Menu(), "Settings");
        PressKey(KeyCode::Return);
        RunFor(0.3f);
        ASSERT_TRUE(Settings()->IsShown());
    }
    void OpenSettingsByKeys(int desktopWidth, int desktopHeight) {
        BootOnDesktop(desktopWidth, desktopHeight);
        OpenSettingsByKeys();
    }
    static Ref<UIGameSettingsWindow> Settings() { return MireUI::GetWindow<UIGameSettingsWindow>(); }

    // From the game: Escape, Down to the main menu's row and Return.
    void AskToLeave() {
        PressKey(KeyCode::Escape);
        RunFor(0.5f);
        ASSERT_TRUE(Pause()->IsShown());
        for (int press = 0; press < 10 && FocusedIn(Pause()) != "ToMenu"; ++press) PressKey(KeyCode::DownArrow);
        PressKey(KeyCode::Return);
        RunFor(0.3f);
        ASSERT_TRUE(Dialog()->IsShown());
    }
};

// The question to leave has a foot that names Return and Escape, as other windows' do, and stands alone: the pause
// window's frame does not show round it. Answered No, the pause window is back whole.
TEST_F(FirstKeyPlayTest, TheQuestionToLeaveNamesItsKeysAndHidesThePauseWindowBehindIt) {
    StartVisibleGame();
    const auto pauseFrameShows = [] {
        const Ref<SceneObject> frame = Pause()->GetTransform()->Find("Frame")->GetSceneObject();
        const Ref<CanvasGroup> group = frame->GetComponent<CanvasGroup>();
        return frame->IsActiveInHierarchy() && (!group || group->Alpha() > 0);
    };
    for (const char* language : {"en", "de"}) {
        SCOPED_TRACE(language);
        GameSettings::Instance()->language = language;
        ModsBootstrap::ReloadMods(false);
        AskToLeave();
        const Ref<SceneObject> tips = Dialog()->GetTransform()->Find("Tips")->GetSceneObject();
        const std::string foot = tips->GetComponent<TextLabel>()->Text();
        EXPECT_TRUE(tips->IsActiveInHierarchy()) << "the question has a foot";
        EXPECT_NE(foot.find("] " + Localized("tip_select")), std::string::npos) << foot;
        EXPECT_NE(foot.find("[Esc] " + Localized("tip_back")), std::string::npos) << foot;
        EXPECT_FALSE(pauseFrameShows()) << "the pause window's frame peeks out round the question";
        Screenshot(Format("leave_question_foot_{0}", language));

        PressKey(KeyCode::Escape);
        RunFor(0.3f);
        EXPECT_FALSE(Dialog()->IsShown()) << "Escape answers No";
        EXPECT_TRUE(Pause()->IsShown());
        EXPECT_TRUE(pauseFrameShows()) << "the pause window is back";
        PressKey(KeyCode::Escape);
        RunFor(0.5f);
        ASSERT_FALSE(Pause()->IsShown());
    }
}

TEST_F(FirstKeyPlayTest, TheQuestionToLeaveOpensOnNoAndTheFirstReturnKeepsTheGame) {
    StartVisibleGame();
    AskToLeave();
    EXPECT_EQ(LitAnswer(), "Back") << "No is lit as the question opens";
    Screenshot("leave_question_opens_on_no");

    PressKey(KeyCode::RightArrow);
    PressKey(KeyCode::Return);
    RunFor(0.3f);
    EXPECT_FALSE(Dialog()->IsShown()) << "Right stays on No, and the first Return answers";
    EXPECT_FALSE(IsMainMenuShown());
    EXPECT_TRUE(Pause()->IsShown());

    PressKey(KeyCode::Return);
    RunFor(0.3f);
    ASSERT_TRUE(Dialog()->IsShown());
    EXPECT_EQ(LitAnswer(), "Back") << "a second asking opens on No again";
    PressKey(KeyCode::LeftArrow);
    EXPECT_EQ(LitAnswer(), "Other");
    PressKey(KeyCode::Return);
    RunUntil([] { return IsMainMenuShown(); });
}

// Each opener shows a window that asks or tells; its first Return closes it, through the answer that loses nothing.
TEST_F(FirstKeyPlayTest, EveryWindowThatAsksActsOnItsFirstReturn) {
    StartVisibleGame();
    bool cancelled = false;
    bool played = false;
    const Ref<SaveSlotData> laterSave = New<SaveSlotData>();
    laterSave->gameSaveVersion = "9.0";
    const struct {
        const char* name;
        std::function<void()> open;
        std::function<Ref<MireWindowBase>()> window;
    } cases[] = {
        {"the save error", [] { SaveSystem::ShowSaveFailedDialog(); }, [] { return Ref<MireWindowBase>(Dialog()); }},
        {"a save of a later version",
         [&] {
             SaveSystem::ShowLaterVersionDialog(laterSave, {Unowned, [&] { played = true; }},
                                                {Unowned, [&] { cancelled = true; }});
         },
         [] { return Ref<MireWindowBase>(Dialog()); }},
        {"a tutorial", [] { MireUI::GetWindow<UITutorialWindow>()->TestOpen("tut_energy_hdr"); },
         [] { return Ref<MireWindowBase>(MireUI::GetWindow<UITutorialWindow>()); }},
        {"a note", [] { MireUI::GetWindow<UINotesWindow>()->TestDraw(); },
         [] { return Ref<MireWindowBase>(MireUI::GetWindow<UINotesWindow>()); }},
        {"a quest's page",
         [] {
             const Ref<QuestData> quest = Progression::Quests()->questCollection->questsCache["arrival"];
             MireUI::GetWindow<UIQuestInfoWindow>()->Open(New<UIQuestInfoWindowData>(quest));
         },
         [] { return Ref<MireWindowBase>(MireUI::GetWindow<UIQuestInfoWindow>()); }},
        {"a tech's card",
         [&] {
             PressKey(KeyCode::T);
             RunFor(0.3f);
             PressKey(KeyCode::DownArrow);
             PressKey(KeyCode::Return);
         },
         [] { return Ref<MireWindowBase>(MireUI::GetWindow<UITechTreeElementWindow>()); }},
    };
    // Its foot names Return and Escape, as other windows' feet do.
    const auto footNamesItsKeys = [](const Ref<MireWindowBase>& window) {
        const Ref<MireButtonTipsStr> foot = window->ButtonTips();
        if (!foot || !foot->GetSceneObject()->IsActiveInHierarchy() || !foot->CachedTips()) return false;
        const auto names = [&](const std::string& word) {
            return foot->CachedTips()->Any(
                [&](const MireGameKeyTip& tip) { return tip.ToString().find(word) != std::string::npos; });
        };
        return names(Localized("tip_select")) && names(Localized("tip_back"));
    };
    for (const auto& opener : cases) {
        SCOPED_TRACE(opener.name);
        opener.open();
        RunFor(0.3f);
        const Ref<MireWindowBase> window = opener.window();
        ASSERT_TRUE(window->IsShown());
        EXPECT_NE(FocusedIn(window), "nothing") << "its answer is lit as it opens";
        EXPECT_TRUE(footNamesItsKeys(window));
        PressKey(KeyCode::Return);
        RunFor(0.3f);
        EXPECT_FALSE(window->IsShown()) << "the first Return answers";
        if (window->IsShown()) window->Close();
    }
    EXPECT_TRUE(cancelled) << "a save of a later version is not played by the first Return";
    EXPECT_FALSE(played);

    // On a lit button that is greyed, the foot leaves Return out: a tech whose orbs are lacking is not learnt by it.
    const Ref<UITechTreeElementWindow> techCard = MireUI::GetWindow<UITechTreeElementWindow>();
    PressKey(KeyCode::Return);
    RunFor(0.3f);
    ASSERT_TRUE(techCard->IsShown());
    PressKey(KeyCode::LeftArrow);
    RunFor(0.2f);
    const Ref<MireButtonTipsStr> techFoot = techCard->ButtonTips();
    ASSERT_TRUE(techFoot && techFoot->CachedTips());
    EXPECT_FALSE(techFoot->CachedTips()->Any([](const MireGameKeyTip& tip) {
        return tip.ToString().find(Localized("tip_select")) != std::string::npos;
    })) << "Learn is greyed and lit";
    Screenshot("tech-card-greyed-learn-lit");
    PressKey(KeyCode::Escape);
    RunFor(0.3f);
    EXPECT_FALSE(techCard->IsShown());

    const Ref<UINotesWindow> note = MireUI::GetWindow<UINotesWindow>();
    note->TestDraw();
    RunFor(0.3f);
    PressKey(KeyCode::Escape);
    RunFor(0.3f);
    EXPECT_FALSE(note->IsShown()) << "Escape, which the note's foot names, puts it away";
}

// The pause window opens lit, and the tutorials' row, which comes once a tutorial has been read, moves no other row.
TEST_F(FirstKeyPlayTest, ThePauseWindowOpensLitAndItsRowsKeepTheirPlaceForTheKeys) {
    StartVisibleGame();
    const auto downsToTheMainMenu = [this] {
        PressKey(KeyCode::Escape);
        RunFor(0.5f);
        EXPECT_TRUE(Pause()->IsShown());
        EXPECT_EQ(FocusedIn(Pause()), "Settings") << "lit as it opens";
        int downs = 0;
        for (; downs < 10 && FocusedIn(Pause()) != "ToMenu"; ++downs) PressKey(KeyCode::DownArrow);
        PressKey(KeyCode::Escape);
        RunFor(0.5f);
        EXPECT_FALSE(Pause()->IsShown());
        return downs;
    };
    const int before = downsToTheMainMenu();
    Progression::Knowledge()->AddViewedTutorial("tut_energy_hdr");
    EXPECT_EQ(downsToTheMainMenu(), before) << "the same keys reach the same row once the tutorials' row is there";
    PressKey(KeyCode::Escape);
    RunFor(0.5f);
    EXPECT_TRUE(FindShown("Column/Tutorials"));
    Screenshot("pause_window_with_tutorials");
}

// The count window: Right raises the count and Left lowers it, and its foot names the keys that answer it and the
// arrows that step it.
TEST_F(FirstKeyPlayTest, TheCountWindowsArrowsStepTheCountBothWaysAndItsFootNamesReturnAndEscape) {
    StartVisibleGame();
    const Ref<UIItemCountWindow> window = MireUI::GetWindow<UIItemCountWindow>();
    window->TestDraw();
    RunFor(0.3f);
    ASSERT_EQ(window->ChosenCount(), 1);
    PressKey(KeyCode::RightArrow);
    RunFor(0.1f);
    EXPECT_EQ(window->ChosenCount(), 2);
    PressKey(KeyCode::RightArrow);
    RunFor(0.1f);
    EXPECT_EQ(window->ChosenCount(), 3);
    PressKey(KeyCode::LeftArrow);
    RunFor(0.1f);
    EXPECT_EQ(window->ChosenCount(), 2);
    List<GameKey> footKeys;
    for (const MireGameKeyTip& tip : *window->ButtonTips()->CachedTips()) footKeys.Add(tip.key);
    EXPECT_TRUE(footKeys.Contains(GameKey::ItemCountWindow_Apply)) << "Return, which takes the count";
    EXPECT_TRUE(footKeys.Contains(GameKey::ItemCountWindow_Cancel)) << "Escape, which leaves it";
    const std::string foot = window->ButtonTips()->Label()->Text();
    for (const char* step : {"[→] +", "[←] -"}) {
        EXPECT_THAT(foot, testing::HasSubstr(step)) << "the arrows that were pressed";
    }
    Screenshot("count_window_by_keys");
    PressKey(KeyCode::Escape);
    RunFor(0.3f);
    EXPECT_FALSE(window->IsShown());
}

// The count window opens with its count lit, so the frame shows what the first arrow steps. The item's picture only
// shows what is counted: Up and Down pass it by, and its tooltip never lies over the count.
TEST_F(FirstKeyPlayTest, TheCountWindowOpensWithItsCountLitAndTheArrowsNeverLightThePicture) {
    StartVisibleGame();
    const Ref<UIItemCountWindow> window = MireUI::GetWindow<UIItemCountWindow>();
    window->TestDraw();
    RunFor(0.3f);
    EXPECT_EQ(FocusedIn(window), "Slider") << "lit as it opens";
    Screenshot("count_window_opens_lit");
    PressKey(KeyCode::RightArrow);
    RunFor(0.1f);
    EXPECT_EQ(window->ChosenCount(), 2) << "the first arrow steps the count";
    for (const KeyCode key : {KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::UpArrow, KeyCode::UpArrow}) {
        PressKey(key);
        RunFor(0.2f);
        EXPECT_NE(FocusedIn(window), "Cell") << "the picture is not for the keys";
        EXPECT_NE(FocusedIn(window), "nothing");
    }
    PressKey(KeyCode::Escape);
    RunFor(0.3f);
    EXPECT_FALSE(window->IsShown());
}

TEST_F(FirstKeyPlayTest, TheMainMenuOpensOnContinueAtLaunchAndAfterLeavingAndNeverWrapsToExit) {
    BootToMenu();
    EXPECT_EQ(FocusedIn(Menu()), "NewGame") << "without a save the way in is a new game";
    StartVisibleGame();
    ASSERT_TRUE(SaveAndContinue());
    RunFor(3);
    AskToLeave();
    PressKey(KeyCode::LeftArrow);
    PressKey(KeyCode::Return);
    RunUntil([] { return IsMainMenuShown(); });
    RunFor(1);
    EXPECT_EQ(FocusedIn(Menu()), "Continue") << "after leaving, as at launch, the keys that continued continue";

    for (int press = 0; press < 3; ++press) PressKey(KeyCode::UpArrow);
    EXPECT_NE(FocusedIn(Menu()), "Exit") << "Up at the top stays there";
    PressKey(KeyCode::Return);
    RunUntil([] { return !IsMainMenuShown(); });
}

// The controls replace the settings and give them back: the keys find the row they left.
// Opened from the menu or the pause, the settings show which row the first key moves from, and the first Down
// moves one row on.
TEST_F(FirstKeyPlayTest, TheSettingsOpenLitOnTheirFirstRowAndTheFirstDownMovesOneRow) {
    OpenSettingsByKeys(1600, 900);
    EXPECT_EQ(FocusedIn(Settings()), "Language");
    PressKey(KeyCode::DownArrow);
    EXPECT_EQ(FocusedIn(Settings()), "Resolution");
    PressKey(KeyCode::Escape);
    RunFor(0.3f);

    StartVisibleGame();
    PressKey(KeyCode::Escape);
    RunFor(0.5f);
    ASSERT_TRUE(Pause()->IsShown());
    PressKey(KeyCode::Return);
    RunFor(0.3f);
    ASSERT_TRUE(Settings()->IsShown()) << "the pause opens lit on Settings";
    EXPECT_EQ(FocusedIn(Settings()), "Language");
}

TEST_F(FirstKeyPlayTest, SettingsAreLitWhereTheyWereAfterTheControls) {
    OpenSettingsByKeys(1600, 900);
    MoveFocusDownTo(Settings(), "ScreenMode");
    PressKey(KeyCode::F);
    RunFor(0.3f);
    ASSERT_FALSE(Settings()->IsShown()) << "the controls are open in their place";
    EXPECT_EQ(FocusedIn(MireUI::GetWindow<UIGameBindingSettingsWindow>()), "Key") << "lit on their first row's key";
    PressKey(KeyCode::Escape);
    RunFor(0.3f);
    ASSERT_TRUE(Settings()->IsShown());
    EXPECT_EQ(FocusedIn(Settings()), "ScreenMode");
    PressKey(KeyCode::DownArrow);
    EXPECT_EQ(FocusedIn(Settings()), "VSync") << "and the next Down goes on from there";
}

// The arrows that walk the rows walk on to the two buttons under them, one after the other, and come round: Down from
// the last row reaches Controls and then OK, and Up from the first row goes to OK, then Controls, then the last row.
TEST_F(FirstKeyPlayTest, TheArrowsThatWalkTheSettingsRowsWalkOnToBothButtonsAtTheirFoot) {
    const auto lit = [] {
        const std::string name = FocusedIn(Settings());
        if (name != "MouseFace") return name;
        const Ref<GamepadNavigationItem> face = Settings()->GetGamepadNavigationController()->FocusedItem();
        return face->GetTransform()->Parent()->GetSceneObject()->Name();
    };
    OpenSettingsByKeys(1280, 720);
    MoveFocusDownTo(Settings(), "Speech");
    for (const char* downTo : {"Controls", "Ok", "Language"}) {
        PressKey(KeyCode::DownArrow);
        EXPECT_EQ(lit(), downTo) << "Down";
    }
    for (const char* upTo : {"Ok", "Controls", "Speech"}) {
        PressKey(KeyCode::UpArrow);
        EXPECT_EQ(lit(), upTo) << "Up";
    }
}

// A change of size or screen mode is carried out as the window system answers it, and the keys stay on the row: the
// pointer that the window's change leaves pointing elsewhere was not moved by the player.
TEST_F(FirstKeyPlayTest, TheScreenRowsKeepTheirLightWhileTheirChangeIsCarriedOut) {
    const struct {
        const char* row;
        KeyCode key;
        const char* next;
        bool withWindowManager;
    } cases[] = {
        {"Resolution", KeyCode::LeftArrow, "ScreenMode", true},
        {"Resolution", KeyCode::RightArrow, "ScreenMode", true},
        {"ScreenMode", KeyCode::LeftArrow, "VSync", true},
        {"ScreenMode", KeyCode::RightArrow, "VSync", true},
        {"Resolution", KeyCode::LeftArrow, "ScreenMode", false},
        {"ScreenMode", KeyCode::RightArrow, "VSync", false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(Format("{0} {1} {2}", each.row, each.key, each.withWindowManager ? "window manager" : "none"));
        BootOnDesktop(1600, 900, each.withWindowManager);
        MoveMouse({1, 1});  // where the pointer lies, in a corner, while the keys work
        OpenSettingsByKeys();
        MoveFocusDownTo(Settings(), each.row);
        PressKey(each.key);
        Step(2);
        // The window system moves or resizes the window beneath the pointer, which lies still on the desktop.
        PostDeviceEvent(MouseMoved{{Screen::Width() / 3.0f, Screen::Height() / 3.0f}, true});
        RunFor(1.5f);
        EXPECT_EQ(FocusedIn(Settings()), each.row);
        PressKey(KeyCode::DownArrow);
        EXPECT_EQ(FocusedIn(Settings()), each.next);
        Shutdown();
    }
}

// A screen smaller than every size of the list is offered only what it holds, and each step keeps the window on it.
TEST_F(FirstKeyPlayTest, At800x600TheResolutionRowOffersTheSizesThatFitInOrder) {
    ResolutionConfig::ForgetAvailableResolutions();
    OpenSettingsByKeys(800, 600);
    const Ref<UISwitchButton> row = Settings()->GetComponentsInChildren<UISwitchButton>().Find(
        [](const Ref<UISwitchButton>& control) { return control->GetSceneObject()->Name() == "Resolution"; });
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Fields(), (List<std::string>{"800x600"}));
    MoveFocusDownTo(Settings(), "Resolution");
    PressKey(KeyCode::RightArrow);
    RunFor(0.5f);
    EXPECT_LE(Screen::Width(), 800);
    EXPECT_LE(Screen::Height(), 600);
}

// Left steps to a smaller window and Right to a larger one; at either end the key keeps the size, where a new
// player stepping down from the smallest window was given the largest.
TEST_F(FirstKeyPlayTest, TheResolutionRowStepsLeftToSmallerAndRightToLargerAndStopsAtItsEnds) {
    // A window of the smaller size stored, on a desktop whose window system has no manager, as where this was met.
    StoreScreenSettings(R"({"screenMode": 1, "resolutionConfig": {"width": 1280, "height": 720, "pixelSize": 2}})");
    BootOnDesktop(1600, 900, false);
    OpenSettingsByKeys();
    MoveFocusDownTo(Settings(), "Resolution");
    const Ref<TextLabel> value = Shown<TextLabel>("Rows/Resolution/Field/Value");
    ASSERT_EQ(value->Text(), "1280x720") << "the window stored";
    const struct {
        KeyCode key;
        const char* size;
    } steps[] = {
        {KeyCode::LeftArrow, "1280x720"},
        {KeyCode::RightArrow, "1600x900"},
        {KeyCode::RightArrow, "1600x900"},
        {KeyCode::LeftArrow, "1280x720"},
    };
    for (const auto& step : steps) {
        PressKey(step.key);
        RunFor(1);
        EXPECT_EQ(value->Text(), step.size) << Format("after {0}", step.key);
        EXPECT_EQ(FocusedIn(Settings()), "Resolution");
    }
}

// A full screen of 1280x720 that the window system does not give leaves the game in its 1280x720 window on a 1600x900
// desktop. It is drawn at the window's scale from the start, and the settings' OK or a language change leave that
// scale as it was.
TEST_F(FirstKeyPlayTest, TheGameIsDrawnAtTheWindowsScaleFromTheStartAndTheSettingsKeepIt) {
    StoreScreenSettings(R"({"screenMode": 0, "resolutionConfig": {"width": 1280, "height": 720, "pixelSize": 2}})");
    BootOnDesktop(1600, 900, false);
    Step(1);
    ASSERT_EQ(Screen::WindowWidth(), 1280) << "the window stays as it opened";
    const int artWidth = ResolutionConfig::Width();
    const int pixelSize = ResolutionConfig::PixelSize();
    EXPECT_EQ(Screen::Width(), 1280) << "the picture is the window's, not a larger one squeezed into it";
    EXPECT_EQ(artWidth * pixelSize, Screen::WindowWidth()) << "the world fills the window in whole art pixels";
    EXPECT_EQ(pixelSize, 2);

    OpenSettingsByKeys();
    RunFor(1);  // long enough for the game to see that the full screen is not coming
    MoveFocusDownTo(Settings(), "Language");
    PressKey(KeyCode::RightArrow);
    RunFor(0.3f);
    PressKey(KeyCode::LeftArrow);
    RunFor(0.3f);
    ClickInView(FindShown("Frame/Content/Ok"));
    RunFor(0.5f);
    ASSERT_FALSE(Settings()->IsShown());
    EXPECT_EQ(ResolutionConfig::Width(), artWidth) << "the world is not zoomed";
    EXPECT_EQ(ResolutionConfig::PixelSize(), pixelSize);
    EXPECT_EQ(Screen::Width(), Screen::WindowWidth());
}

// A window stored on a larger screen opens within this one, with the whole menu in view.
TEST_F(FirstKeyPlayTest, AStoredWindowLargerThanTheScreenOpensFittedToIt) {
    ResolutionConfig::ForgetAvailableResolutions();
    StoreScreenSettings(R"({"screenMode": 1, "resolutionConfig": {"width": 1280, "height": 720, "pixelSize": 2}})");
    OpenSettingsByKeys(800, 600);
    EXPECT_LE(Screen::Width(), 800);
    EXPECT_LE(Screen::Height(), 600);
    EXPECT_EQ(Shown<TextLabel>("Rows/Resolution/Field/Value")->Text(), "800x600");
}

// One run on a small screen leaves the player's window as he chose it: back on the larger screen it opens at the size
// he stored, and not at the one the small screen fitted it to.
TEST_F(FirstKeyPlayTest, AWindowFittedToASmallScreenOpensAtItsStoredSizeOnTheLargerOne) {
    ResolutionConfig::ForgetAvailableResolutions();
    StoreScreenSettings(R"({"screenMode": 1, "resolutionConfig": {"width": 1280, "height": 720, "pixelSize": 2}})");
    OpenSettingsByKeys(800, 600);
    ASSERT_EQ(Shown<TextLabel>("Rows/Resolution/Field/Value")->Text(), "800x600");
    ClickInView(FindShown("Frame/Content/Ok"));
    RunFor(0.5f);
    Shutdown();

    ResolutionConfig::ForgetAvailableResolutions();
    OpenSettingsByKeys(1600, 900);
    EXPECT_EQ(Screen::WindowWidth(), 1280);
    EXPECT_EQ(Screen::WindowHeight(), 720);
    EXPECT_EQ(Shown<TextLabel>("Rows/Resolution/Field/Value")->Text(), "1280x720");
}

// A full screen at the desktop's size, which the player had in his last run, comes back after a restart where the
// window system keeps the window as it is: the window is the size stored and the settings say so, where the game
// opened in a 1280x720 window and the settings, once opened, put it down as a window of that size.
TEST_F(FirstKeyPlayTest, AFullScreenStoredAtTheDesktopsSizeComesBackAfterARestart) {
    StoreScreenSettings(R"({"screenMode": 0, "resolutionConfig": {"width": 1600, "height": 900, "pixelSize": 2}})");
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(Format("run {0}", run));
        BootOnDesktop(1600, 900, false);
        OpenSettingsByKeys();
        RunFor(1.5f);  // long enough for the game to see whether the full screen is coming
        EXPECT_EQ(Screen::WindowWidth(), 1600);
        EXPECT_EQ(Screen::WindowHeight(), 900);
        EXPECT_EQ(Shown<TextLabel>("Rows/Resolution/Field/Value")->Text(), "1600x900");
        EXPECT_EQ(Shown<TextLabel>("Rows/ScreenMode/Field/Value")->Text(), Localized("ui_fullscreen_borderless"));
        ClickInView(FindShown("Frame/Content/Ok"));
        RunFor(0.5f);
        Shutdown();
    }
}

// A full screen on a display that has no other size to give says why beside the window, in the player's language,
// where the resolution row's two grey arrows alone read as a row that does not work. The note stands only while the
// player is at that row, lit by the keys or under the pointer; it covers none of the window, fits its box and the
// screen, and a window of that size says nothing of it.
TEST_F(FirstKeyPlayTest, AFullScreenWithNoOtherSizeSaysBesideTheSettingsThatItHasTheScreensSizeAlone) {
    struct Case {
        const char* language;
        int width;
        int height;
        const char* why;
    };
    for (const Case& expected : {Case{"en", 1280, 720, "A full screen has one size: the screen's own."},
                                 Case{"de", 1280, 720, "Ein Vollbild hat eine Größe: die des Bildschirms."},
                                 Case{"de", 800, 600, "Ein Vollbild hat eine Größe: die des Bildschirms."}}) {
        SCOPED_TRACE(Format("{} {}x{}", expected.language, expected.width, expected.height));
        StoreScreenSettings(Format(R"({{"screenMode": 0, "language": "{}", "resolutionConfig": {{"width": {}, )"
                                   R"("height": {}, "pixelSize": 2}}}})",
                                   expected.language, expected.width, expected.height));
        BootOnDesktop(expected.width, expected.height);
        MoveMouse({2, 2});  // the pointer away from every row
        OpenSettingsByKeys();
        RunFor(1);
        EXPECT_EQ(Shown<TextLabel>("Rows/Resolution/Field/Value")->Text(),
                  Format("{}x{}", expected.width, expected.height));
        ASSERT_EQ(FocusedIn(Settings()), "Language");
        EXPECT_FALSE(FindShown("WholeScreenNote")) << "the language row is lit, not the resolution row";
        MoveFocusDownTo(Settings(), "Resolution");
        RunFor(0.2f);
        ASSERT_TRUE(FindShown("WholeScreenNote")) << "the resolution row is lit";
        const Ref<TextLabel> why = Shown<TextLabel>("WholeScreenNote/Label");
        EXPECT_EQ(why->Text(), expected.why);
        const Rect note = RectTransform::Of(FindShown("WholeScreenNote"))->WorldRect();
        const Rect frame = RectTransform::Of(FindShown("Frame"))->WorldRect();
        EXPECT_FALSE(note.Overlaps(frame)) << "beside the window, over none of its rows";
        EXPECT_TRUE(Rect(0, 0, Screen::Width(), Screen::Height()).Overlaps(note) && note.XMax() <= Screen::Width() &&
                    note.YMin() >= 0 && note.YMax() <= Screen::Height())
            << "inside the screen";
        EXPECT_LE(why->PreferredHeight(), why->GetRectTransform()->Size().y + 0.5f) << "every line in its box";
        EXPECT_FALSE(note.Overlaps(RectTransform::Of(FindShown("Tips"))->WorldRect())) << "clear of the keys' tips";
        Screenshot(Format("settings_whole_screen_note_{}_{}", expected.language, expected.width));

        MoveFocusDownTo(Settings(), "ScreenMode");
        RunFor(0.2f);
        EXPECT_FALSE(FindShown("WholeScreenNote")) << "the light has left the resolution row";
        MoveMouse(CenterOnScreen(RectTransform::Of(FindShown("Rows/Resolution/Label"))));
        RunFor(0.2f);
        EXPECT_TRUE(FindShown("WholeScreenNote")) << "the pointer is on the resolution row";
        MoveMouse({2, 2});
        RunFor(0.2f);
        EXPECT_FALSE(FindShown("WholeScreenNote")) << "the pointer has left the resolution row";
        MoveFocusDownTo(Settings(), "ScreenMode");  // the mouse took the light away
        PressKey(KeyCode::RightArrow);              // on to a window
        RunFor(0.5f);
        ASSERT_EQ(Shown<TextLabel>("Rows/ScreenMode/Field/Value")->Text(), Localized("ui_windowed"));
        EXPECT_FALSE(FindShown("WholeScreenNote")) << "a window can take other sizes";
        Shutdown();
    }
}

// The gold of the keys' light, its brackets' amber and the pumpkin beside them, as the picture shows them.
bool LooksLikeTheKeysLight(Color32 pixel) {
    constexpr Color32 LIGHT[] = {{0xf4, 0xd0, 0x6b, 0xff}, {0xe8, 0x9f, 0x3f, 0xff}};
    return std::ranges::any_of(LIGHT, [&](Color32 gold) {
        return std::max({std::abs(pixel.r - gold.r), std::abs(pixel.g - gold.g), std::abs(pixel.b - gold.b)}) < 24;
    });
}

// The gold pixels in a band round the edge of a control, where a frame or the keys' brackets lie: some pixels out,
// where the brackets stand, and a few in, clear of its name and picture.
int GoldRoundTheEdgeOf(const Picture& picture, const Rect& edge, int outside) {
    constexpr int INSIDE = 3;
    const Rect outer{edge.x - outside, edge.y - outside, edge.width + 2 * outside, edge.height + 2 * outside};
    const Rect inner{edge.x + INSIDE, edge.y + INSIDE, edge.width - 2 * INSIDE, edge.height - 2 * INSIDE};
    int gold = 0;
    for (int y = static_cast<int>(outer.y); y < static_cast<int>(outer.YMax()); ++y) {
        for (int x = static_cast<int>(outer.x); x < static_cast<int>(outer.XMax()); ++x) {
            if (inner.Contains(Vector2(x + 0.5f, y + 0.5f))) continue;
            gold += LooksLikeTheKeysLight(picture.At(x, y));
        }
    }
    return gold;
}

// The tech page opens lit on the first card of its tab, which explains itself, and nothing else on it wears the keys'
// gold: a card that can be learnt and the tab shown each have a look of their own. So the first Return asks the card
// that looks lit.
TEST_F(FirstKeyPlayTest, TheTechPageOpensLitOnTheCardItsFirstReturnAsksAndOnlyThatCardWearsGold) {
    StartVisibleGame();
    Progression::Knowledge()->RevealTech("sowing");
    Progression::Player()->SetRes("tech_green", 7);
    const Ref<CharacterWindow> window = MireUI::GetWindow<CharacterWindow>();
    const auto litCardName = [&] {
        const Ref<GamepadNavigationItem> lit = window->GetGamepadNavigationController()->FocusedItem();
        const Ref<TechTreeElementBaseWidget> card =
            lit ? lit->GetComponentInChildren<TechTreeElementBaseWidget>() : nullptr;
        return card ? card->GetSceneObject()->Name() : std::string("nothing");
    };
    PressKey(KeyCode::T);
    ASSERT_EQ(window->LastOpenedPage(), CharPage::TechTree);
    PressKey(KeyCode::V);
    RunFor(0.3f);
    ASSERT_EQ(window->GetTechTreePageWidget()->CurrentTab(), TechTreeTab::Farming);
    EXPECT_EQ(litCardName(), "digging(Unlocked)") << "the tab taken by V is lit on its first card";
    ASSERT_TRUE(FindShown("sowing(Available)")) << "a card that can be learnt is shown beside it";

    // Opened again on the same tab, with the pointer resting where the card that can be learnt shows.
    const Vector2 overSowing = CenterOnScreen(FindShown("sowing(Available)")->GetComponent<RectTransform>());
    PressKey(KeyCode::Escape);
    MoveMouse(overSowing);
    RunFor(0.3f);
    PressKey(KeyCode::T);
    RunFor(0.3f);
    ASSERT_EQ(litCardName(), "digging(Unlocked)") << "the page opens lit on the first card of its tab";
    const Ref<TechTreeElementBaseWidget> litCard =
        window->GetGamepadNavigationController()->FocusedItem()->GetComponentInChildren<TechTreeElementBaseWidget>();
    EXPECT_TRUE(UITooltip::IsTooltipShowingAtTarget(litCard->GetRectTransform()))
        << "the lit card explains itself, as it does under the pointer";

    const Picture page = Screenshot("tech_page_opens_lit");
    // The brackets stand a few pixels out from a card; the tabs lie too close together to look beyond their own edge.
    const auto goldOf = [&](const Ref<Component>& control, int outside = 8) {
        return GoldRoundTheEdgeOf(page, RectTransform::Of(control->GetSceneObject())->WorldRect(), outside);
    };
    EXPECT_GT(goldOf(litCard), 40) << "the lit card shows the keys' brackets";
    for (const Ref<TechTreeElementBaseWidget>& card : window->GetComponentsInChildren<TechTreeElementBaseWidget>()) {
        if (card == litCard || !card->GetSceneObject()->IsActiveInHierarchy()) continue;
        EXPECT_LT(goldOf(card), 4) << card->GetSceneObject()->Name() << " looks lit too";
    }
    for (const Ref<TechTreeTabButton>& tab : window->GetComponentsInChildren<TechTreeTabButton>()) {
        if (!tab->GetSceneObject()->IsActiveInHierarchy()) continue;
        EXPECT_LT(goldOf(tab, 0), 4) << tab->GetSceneObject()->Name() << " looks lit too";
    }

    PressKey(KeyCode::Return);
    RunFor(0.3f);
    const Ref<UITechTreeElementWindow> popup = MireUI::GetWindow<UITechTreeElementWindow>();
    EXPECT_TRUE(popup->IsShown()) << "the first Return asks the lit card";
}

// With the keys alone a player learns from the window itself which keys turn its tabs: the keys stand at the ends of
// the rows of tabs, as the pad's bumpers do, and do what they name.
TEST_F(FirstKeyPlayTest, TheCharacterWindowNamesTheKeysThatTurnItsTabsAndItsTechsSubTabs) {
    StartVisibleGame();
    const Ref<CharacterWindow> window = MireUI::GetWindow<CharacterWindow>();
    PressKey(KeyCode::Tab);
    RunFor(0.3f);
    ASSERT_TRUE(window->IsShown());
    ASSERT_EQ(window->LastOpenedPage(), CharPage::Main);
    const auto shownText = [](std::string_view path) {
        const Ref<SceneObject> hint = FindShown(path);
        return hint ? hint->GetComponent<TextLabel>()->Text() : std::string("nothing shown");
    };
    EXPECT_EQ(shownText("TabsRow/PrevSlot/Hint"), ControllerIconLibrary::GetKeyIconId(KeyCode::Z));
    EXPECT_EQ(shownText("TabsRow/NextSlot/Hint"), ControllerIconLibrary::GetKeyIconId(KeyCode::X));
    Screenshot("character_window_tab_keys");

    PressKey(KeyCode::X);
    RunFor(0.3f);
    ASSERT_EQ(window->LastOpenedPage(), CharPage::TechTree) << "the key named at the right end takes the next tab";
    EXPECT_EQ(shownText("Tabs/PrevHint"), ControllerIconLibrary::GetKeyIconId(KeyCode::C));
    EXPECT_EQ(shownText("Tabs/NextHint"), ControllerIconLibrary::GetKeyIconId(KeyCode::V));
    Screenshot("tech_page_sub_tab_keys");
    PressKey(KeyCode::V);
    RunFor(0.3f);
    EXPECT_EQ(window->GetTechTreePageWidget()->CurrentTab(), TechTreeTab::Farming);
    PressKey(KeyCode::Z);
    RunFor(0.3f);
    EXPECT_EQ(window->LastOpenedPage(), CharPage::Main) << "the key named at the left end takes the tab before";
}

// Reached by the keys, the map page's foot names only the keys that work there: its arrows pan the map, and nothing
// on it takes Return.
TEST_F(FirstKeyPlayTest, ReachedByTheKeysTheMapPagesFootNamesOnlyKeysThatWorkThere) {
    StartVisibleGame();
    Progression::Knowledge()->UnlockCharTab(CharPage::Map);
    const Ref<CharacterWindow> window = MireUI::GetWindow<CharacterWindow>();
    PressKey(KeyCode::I);
    RunFor(0.3f);
    ASSERT_TRUE(window->IsShown());
    for (int press = 0; press < 4 && window->LastOpenedPage() != CharPage::Map; ++press) {
        PressKey(KeyCode::X);
        RunFor(0.3f);
    }
    ASSERT_EQ(window->LastOpenedPage(), CharPage::Map);
    const std::optional<List<MireGameKeyTip>>& tips = window->ButtonTips()->CachedTips();
    ASSERT_TRUE(tips);
    EXPECT_FALSE(tips->Any([](const MireGameKeyTip& tip) { return tip.key == GameKey::Select; }))
        << "the foot names Return: " << window->ButtonTips()->GetComponent<TextLabel>()->Text();
    EXPECT_TRUE(tips->Any([](const MireGameKeyTip& tip) { return tip.key == GameKey::Back; }));
    // The arrows it names pan the map, as the foot says.
    const std::string foot = window->ButtonTips()->GetComponent<TextLabel>()->Text();
    EXPECT_NE(foot.find("[\u2191][\u2193][\u2190][\u2192] " + MireLocBase::L("tip_pan_map")), std::string::npos)
        << foot;
    const Ref<RectTransform> map = window->GetMapPageWidget()->MapContent();
    const Vector2 before = map->AnchoredPosition();
    HoldKey(KeyCode::LeftArrow);
    RunFor(0.5f);
    ReleaseKey(KeyCode::LeftArrow);
    EXPECT_NE(map->AnchoredPosition().x, before.x) << "Left pans the map";
    Screenshot("map_page_by_keys_foot");
}

// The quest page opens lit, as the tech page does: the first Return opens the quest that shows the keys' light, and
// opened on a quest, that quest is the lit one.
TEST_F(FirstKeyPlayTest, TheQuestPageOpensLitAndItsFirstReturnOpensTheLitQuest) {
    StartVisibleGame();
    const Ref<CharacterWindow> window = MireUI::GetWindow<CharacterWindow>();
    const Ref<UIQuestInfoWindow> questInfo = MireUI::GetWindow<UIQuestInfoWindow>();
    const auto litQuest = [&] {
        const Ref<GamepadNavigationItem> lit = window->GetGamepadNavigationController()->FocusedItem();
        const Ref<QuestTreeElementWidget> card =
            lit && lit->IsFocused() ? lit->GetComponentInChildren<QuestTreeElementWidget>() : nullptr;
        return card ? card->GetSceneObject()->Name() : std::string("nothing");
    };
    PressKey(KeyCode::J);
    RunFor(0.3f);
    ASSERT_EQ(window->LastOpenedPage(), CharPage::QuestTree);
    EXPECT_TRUE(litQuest().starts_with("arrival(")) << "lit as it opens: " << litQuest();
    PressKey(KeyCode::Return);
    RunFor(0.3f);
    ASSERT_TRUE(questInfo->IsShown()) << "the first Return opens the lit quest";
    PressKey(KeyCode::Return);
    RunFor(0.3f);
    EXPECT_FALSE(questInfo->IsShown());
    PressKey(KeyCode::Escape);
    RunFor(0.3f);
    ASSERT_FALSE(window->IsShown());

    QuestTreePageWidget::OpenWindowFromScratchOnSelectedQuest(
        Progression::Quests()->questCollection->questsCache["arrival"]);
    RunFor(0.3f);
    PressKey(KeyCode::Return);
    RunFor(0.3f);
    EXPECT_FALSE(questInfo->IsShown());
    EXPECT_TRUE(litQuest().starts_with("arrival(")) << "the quest it was opened on is lit under its page";
}

TEST_F(FirstKeyPlayTest, TheInspirationsBranchTabsStandBetweenTheKeysThatTurnThem) {
    StartVisibleGame();
    Progression::Talents()->AddToInspiration("woodworker", 3);
    Progression::Talents()->AddToInspiration("stoker", 2);
    PressKey(KeyCode::Tab);
    RunFor(0.3f);
    ASSERT_EQ(MireUI::GetWindow<CharacterWindow>()->LastOpenedPage(), CharPage::Inspiration);
    MireUI::GetWindow<UITutorialWindow>()->Close();
    RunFor(0.3f);
    const Ref<SceneObject> previous = FindShown("Tabs/PrevHint");
    const Ref<SceneObject> next = FindShown("Tabs/NextHint");
    ASSERT_TRUE(previous && next);
    EXPECT_EQ(previous->GetComponent<TextLabel>()->Text(), ControllerIconLibrary::GetKeyIconId(KeyCode::C));
    EXPECT_EQ(next->GetComponent<TextLabel>()->Text(), ControllerIconLibrary::GetKeyIconId(KeyCode::V));
    const Ref<Transform> row = previous->GetTransform()->Parent();
    EXPECT_EQ(previous->GetTransform()->SiblingIndex(), 0) << "the key of the branch before leads the row";
    EXPECT_EQ(next->GetTransform()->SiblingIndex(), row->ChildCount() - 1) << "the key of the next one ends it";
}

}  // namespace
}  // namespace hollowmere
