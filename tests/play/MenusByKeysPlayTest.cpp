/*
 * Drives the main menu and the pause window with key presses and checks which button holds the
 * focus and which window comes up. The usual path is to walk the focus to a named button, press a
 * confirm key on it, close the opened window with Escape and expect the focus back on that button.
 * Buttons are told apart by the names of their scene objects. The steps within a test build on
 * each other, since each walk starts from wherever the last closed window left the focus.
 */
#include "engine/input/DeviceEvent.h"
#include "engine/input/KeyCode.h"
#include "game/gameflow/MainGame.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/saves/GameSave.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/MireWindowsStackController.h"
#include "game/ui/windows/menus/UICreditsWindow.h"
#include "game/ui/windows/menus/UIGamePauseWindow.h"
#include "game/ui/windows/menus/UIMainMenuWindow.h"
#include "game/ui/windows/menus/settings/UIGameBindingSettingsWindow.h"
#include "game/ui/windows/menus/settings/UIGameSettingsWindow.h"
#include "game/ui/windows/menus/tutorials/UITutorialListWindow.h"
#include "support/game/MenuPlayTest.h"

namespace hollowmere {
namespace {

// The plain buttons of the main menu and the pause window, pressed by a player who has only the keyboard.
class MenusByKeysPlayTest : public MenuPlayTest {
protected:
    // With no focused item this answers a plain word, so a failed comparison prints it instead of
    // the test reading through an empty reference.
    static std::string FocusedIn(const Ref<MireWindowBase>& window) {
        const Ref<GamepadNavigationItem> focused = window->GetGamepadNavigationController()->FocusedItem();
        return focused ? focused->GetSceneObject()->Name() : "nothing";
    }

    // Stops as soon as the name matches, so a button already lit costs no press. The bound of 16
    // ends the walk when the name never comes up, and the assertion then shows where the focus
    // stands. A failed assertion leaves only this helper; the calling test goes on.
    void MoveFocusDownTo(const Ref<MireWindowBase>& window, std::string_view name) {
        for (int press = 0; press < 16 && FocusedIn(window) != name; ++press) PressKey(KeyCode::DownArrow);
        ASSERT_EQ(FocusedIn(window), name);
    }

    // Presses the key on the lit button and answers whether the window it opens came up.
    template <typename Window>
    bool PressOpens(KeyCode key) {
        PressKey(key);
        // The opening gets 0.3 seconds of game time before the windows stack is asked.
        RunFor(0.3f);
        return MireWindowsStackController::IsWindowOpened(MireUI::GetWindow<Window>());
    }

    void CloseWithEscape() {
        PressKey(KeyCode::Escape);
        RunFor(0.3f);
    }

    static Ref<UIGamePauseWindow> Pause() { return MireUI::GetWindow<UIGamePauseWindow>(); }
};

TEST_F(MenusByKeysPlayTest, TheMainMenusLitButtonTakesSpaceAndEAsItTakesReturn) {
    BootToMenu();
    const Ref<UIMainMenuWindow> menu = MireUI::GetWindow<UIMainMenuWindow>();
    MoveFocusDownTo(menu, "Settings");
    EXPECT_TRUE(PressOpens<UIGameSettingsWindow>(KeyCode::E)) << "E on Settings";
    CloseWithEscape();
    // Fatal, because the walk to Credits starts from this button.
    ASSERT_EQ(FocusedIn(menu), "Settings");

    MoveFocusDownTo(menu, "Credits");
    EXPECT_TRUE(PressOpens<UICreditsWindow>(KeyCode::Space)) << "Space on Credits";
    Screenshot("credits_by_space");
    CloseWithEscape();
    EXPECT_TRUE(menu->IsShown());
    EXPECT_EQ(FocusedIn(menu), "Credits") << "back from the credits, as from the settings";
}

// Keys typed quicker than the frames come, "Down Down Return" all before one frame, each act in the order typed.
TEST_F(MenusByKeysPlayTest, KeysTypedWithinOneFrameMoveTheLightBeforeTheLastOnePressesIt) {
    BootToMenu();
    const Ref<UIMainMenuWindow> menu = MireUI::GetWindow<UIMainMenuWindow>();
    MoveFocusDownTo(menu, "NewGame");
    // Six events are posted with no frame run between them. If all three keys were judged by the
    // focus at the start of the frame, Return would press NewGame and no settings window would
    // open.
    for (const KeyCode key : {KeyCode::DownArrow, KeyCode::DownArrow, KeyCode::Return}) {
        PostDeviceEvent(KeyChanged{key, true});
        PostDeviceEvent(KeyChanged{key, false});
    }
    RunFor(0.5f);
    EXPECT_TRUE(MireWindowsStackController::IsWindowOpened(MireUI::GetWindow<UIGameSettingsWindow>()))
        << "open: "
        << (MireWindowsStackController::ActiveWindow() ? MireWindowsStackController::ActiveWindow()->Name() : "none");
}

TEST_F(MenusByKeysPlayTest, ThePauseWindowIsLitWhereItWasWhenSettingsControlsOrTutorialsCloseOverIt) {
    StartVisibleGame();
    // Puts a viewed tutorial into the save before the pause window opens; the last part of the
    // test opens the tutorial list.
    MainGame::Instance()->gameSave->knowledgeSystem->AddViewedTutorial("tut_energy_hdr");
    PressKey(KeyCode::Escape);
    RunFor(0.5f);
    ASSERT_TRUE(Pause()->IsShown());

    MoveFocusDownTo(Pause(), "Settings");
    EXPECT_TRUE(PressOpens<UIGameSettingsWindow>(KeyCode::Return));
    CloseWithEscape();
    ASSERT_TRUE(Pause()->IsShown());
    EXPECT_EQ(FocusedIn(Pause()), "Settings") << "the keys find the pause where they left it";

    MoveFocusDownTo(Pause(), "Controls");
    EXPECT_TRUE(PressOpens<UIGameBindingSettingsWindow>(KeyCode::Space)) << "Space on Controls";
    CloseWithEscape();
    ASSERT_TRUE(Pause()->IsShown());
    EXPECT_EQ(FocusedIn(Pause()), "Controls");
    Screenshot("pause_after_controls_by_keys");
    // No walk comes first, so the key must act on the very button that regained the focus, which
    // shows that it answers and is not merely lit.
    EXPECT_TRUE(PressOpens<UIGameBindingSettingsWindow>(KeyCode::E)) << "E on the button lit again";
    CloseWithEscape();

    MoveFocusDownTo(Pause(), "Tutorials");
    EXPECT_TRUE(PressOpens<UITutorialListWindow>(KeyCode::Return));
    CloseWithEscape();
    ASSERT_TRUE(Pause()->IsShown());
    EXPECT_EQ(FocusedIn(Pause()), "Tutorials");
}

}  // namespace
}  // namespace hollowmere
