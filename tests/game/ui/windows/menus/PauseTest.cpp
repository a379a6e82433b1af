/*
 * Follows the pause window from a running game to the windows it leads to and back again. Each
 * test starts a visible game, opens the pause by code or by key, and presses the column's buttons.
 * A step follows most presses, so that the next window is up before it is checked. The way back
 * must end at the pause window, except when the player agrees to leave for the main menu.
 */
#include "game/gameflow/MainGame.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/saves/GameSave.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/menus/UIGamePauseWindow.h"
#include "game/ui/windows/menus/UIMainMenuWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowButton.h"
#include "game/ui/windows/menus/settings/UIGameBindingSettingsWindow.h"
#include "game/ui/windows/menus/settings/UIGameSettingsWindow.h"
#include "game/ui/windows/menus/tutorials/UITutorialListWindow.h"
#include "game/ui/windows/menus/tutorials/UITutorialWindow.h"
#include "support/game/MenuPlayTest.h"

namespace hollowmere {
namespace {

class PauseTest : public MenuPlayTest {
protected:
    // The game has to run first, since the pause window belongs to play; the step then brings the
    // window up before a test looks for its buttons.
    void OpenPause() {
        StartVisibleGame();
        Pause()->Open(nullptr);
        Step();
    }

    static Ref<UIGamePauseWindow> Pause() { return MireUI::GetWindow<UIGamePauseWindow>(); }
    template <class Window>
    static bool IsShown() {
        return MireUI::GetWindow<Window>()->IsShown();
    }
};

TEST_F(PauseTest, PausesTheGameAndOffersTheTutorialsOnceOneWasSeen) {
    OpenPause();
    EXPECT_TRUE(MainGame::IsGamePaused());
    EXPECT_FALSE(FindShown("Column/Tutorials")) << "no tutorial seen yet";
    Screenshot("pause");

    // Added while the window is open, and checked without reopening it or running a step: the
    // button has to appear at once.
    MainGame::Instance()->gameSave->knowledgeSystem->AddViewedTutorial("tut_energy_hdr");
    EXPECT_TRUE(FindShown("Column/Tutorials"));
}

TEST_F(PauseTest, TheMenuKeyInPlayOpensThePause) {
    StartVisibleGame();
    ASSERT_FALSE(Pause()->IsShown());
    PressKey(KeyCode::Escape);
    Step();
    EXPECT_TRUE(Pause()->IsShown());
    EXPECT_TRUE(MainGame::IsGamePaused());
}

TEST_F(PauseTest, SettingsAndControlsReturnToThePauseWindow) {
    OpenPause();
    Press("Column/Settings");
    Step();
    ASSERT_TRUE(IsShown<UIGameSettingsWindow>());
    PressKey(KeyCode::Escape);
    Step();
    EXPECT_TRUE(Pause()->IsShown());

    Press("Column/Controls");
    Step();
    ASSERT_TRUE(IsShown<UIGameBindingSettingsWindow>());
    Screenshot("key_bindings");
    // The settings were left by Escape, the controls are left by their own button; both ways must
    // lead back to the pause.
    Press("Buttons/Ok");
    Step();
    EXPECT_TRUE(Pause()->IsShown());
}

TEST_F(PauseTest, GoingToTheMenuAsksFirst) {
    OpenPause();
    Press("Column/ToMenu");
    Step();
    const Ref<UIDialogWindow> dialog = MireUI::GetWindow<UIDialogWindow>();
    ASSERT_TRUE(dialog->IsShownAndTop());
    Screenshot("pause_to_menu");

    dialog->OnCloseButtonClicked();
    Step();
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_TRUE(Pause()->IsShownAndTop()) << "declining only closes the question";

    Press("Column/ToMenu");
    Step();
    // The same window object asks the second time, so the reference taken above still serves. Its
    // first active button is the one that agrees.
    dialog->ActiveButtons().First()->GetMireButton()->ForceOnClick();
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_FALSE(Pause()->IsShown());
    // The dialog and the pause close within the click, but the main menu comes up only later, so
    // this has to wait for it.
    RunUntil([] { return MireUI::GetWindow<UIMainMenuWindow>()->IsShown(); });
}

TEST_F(PauseTest, TheTutorialListReopensATutorialAndReturnsToThePause) {
    OpenPause();
    // What was seen is kept in the running game's save, so it can be added only after the game has
    // started. Without it there is no Tutorials button to press.
    MainGame::Instance()->gameSave->knowledgeSystem->AddViewedTutorial("tutorial_hdr_questslog");
    Press("Column/Tutorials");
    Step();
    ASSERT_TRUE(IsShown<UITutorialListWindow>());
    Screenshot("tutorial_list");

    MireUI::GetWindow<UITutorialListWindow>()->DisplayedItems().First()->OnPressed();
    Step();
    const Ref<UITutorialWindow> tutorial = MireUI::GetWindow<UITutorialWindow>();
    ASSERT_TRUE(tutorial->IsShown());
    EXPECT_TRUE(tutorial->IsOkBtnAvailable()) << "from the list any page closes";
    // Escape goes back one window at a time: the first press returns to the list, the second to
    // the pause. The step between them lets the list take the keys again.
    PressKey(KeyCode::Escape);
    Step();
    EXPECT_TRUE(IsShown<UITutorialListWindow>());
    PressKey(KeyCode::Escape);
    Step();
    EXPECT_TRUE(Pause()->IsShown());
}

}  // namespace
}  // namespace hollowmere
