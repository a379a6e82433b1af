/*
 * Answers the pause window's question about leaving for the main menu three times with keys alone:
 * Space and then E on No close it, and Return on the other answer leaves. AskToLeave opens the
 * pause and the first question; later ones need only Return, because the pause keeps its focus on
 * the same button.
 */
#include "engine/input/KeyCode.h"
#include "game/gameflow/MainGame.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/menus/UIGamePauseWindow.h"
#include "game/ui/windows/menus/UIMainMenuWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindow.h"
#include "support/game/MenuPlayTest.h"

namespace hollowmere {
namespace {

// The questions a keyboard player is asked, answered by keys alone.
class DialogsByKeysPlayTest : public MenuPlayTest {
protected:
    // Gives the parent's name and the item's own, as in "Column/ToMenu", or "nothing" without a
    // focus, so callers compare text and need no null check.
    static std::string FocusedIn(const Ref<MireWindowBase>& window) {
        const Ref<GamepadNavigationItem> focused = window->GetGamepadNavigationController()->FocusedItem();
        return focused ? focused->GetTransform()->Parent()->GetSceneObject()->Name() + "/" +
                             focused->GetSceneObject()->Name()
                       : "nothing";
    }

    // From the game: Escape, Down to the main menu's button and Return.
    void AskToLeave() {
        PressKey(KeyCode::Escape);
        RunFor(0.5f);
        const Ref<UIGamePauseWindow> pause = MireUI::GetWindow<UIGamePauseWindow>();
        ASSERT_TRUE(pause->IsShown());
        // The button is looked for by name, so it may stand anywhere within ten steps down, and
        // the limit ends the search if it is never reached.
        for (int press = 0; press < 10 && FocusedIn(pause).find("ToMenu") == std::string::npos; ++press) {
            PressKey(KeyCode::DownArrow);
        }
        PressKey(KeyCode::Return);
        RunFor(0.3f);
        ASSERT_TRUE(Dialog()->IsShown());
    }
    static Ref<UIDialogWindow> Dialog() { return MireUI::GetWindow<UIDialogWindow>(); }
};

TEST_F(DialogsByKeysPlayTest, TheLitButtonOfTheQuestionToLeaveTakesReturnSpaceAndE) {
    StartVisibleGame();
    AskToLeave();
    EXPECT_NE(FocusedIn(Dialog()), "nothing") << "the question opens lit on No";
    PressKey(KeyCode::RightArrow);
    RunFor(0.2f);
    Screenshot("leave_question_by_keys");
    PressKey(KeyCode::Space);
    RunFor(0.3f);
    EXPECT_FALSE(Dialog()->IsShown()) << "Space on No closes the question";
    EXPECT_TRUE(MireUI::GetWindow<UIGamePauseWindow>()->IsShown());
    EXPECT_EQ(FocusedIn(MireUI::GetWindow<UIGamePauseWindow>()), "Column/ToMenu")
        << "the keys find the pause where they left it";

    PressKey(KeyCode::Return);
    RunFor(0.3f);
    ASSERT_TRUE(Dialog()->IsShown());
    // Left moves to the other answer and Right back to No, so E closes the question instead of
    // leaving the game.
    PressKey(KeyCode::LeftArrow);
    PressKey(KeyCode::RightArrow);
    PressKey(KeyCode::E);
    RunFor(0.3f);
    EXPECT_FALSE(Dialog()->IsShown()) << "E does what Return does";

    PressKey(KeyCode::Return);
    RunFor(0.3f);
    // Left alone this time, so Return takes the answer that leads to the main menu.
    PressKey(KeyCode::LeftArrow);
    PressKey(KeyCode::Return);
    RunUntil([] { return MireUI::GetWindow<UIMainMenuWindow>()->IsShown(); });
}

}  // namespace
}  // namespace hollowmere
