#include "engine/ui/Canvas.h"
#include "game/gameflow/MainGame.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/menus/UICreditsWindow.h"
#include "game/ui/windows/menus/UIMainMenuWindow.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

class CreditsTest : public GamePlayTest {
protected:
    static Ref<UICreditsWindow> Window() { return MireUI::GetWindow<UICreditsWindow>(); }
    static Ref<UIMainMenuWindow> Menu() { return MireUI::GetWindow<UIMainMenuWindow>(); }
};

TEST_F(CreditsTest, TheTablesHaveTwelveGroupsBetweenElevenHeadings) {
    const auto& groups = UICreditsWindow::CreditsGroups();
    const List<int> rowCounts{2, 31, 12, 7, 13, 3, 5, 18, 19, 18, 47, 3};
    ASSERT_EQ(groups.Count(), rowCounts.Count());
    for (int index = 0; index < groups.Count(); ++index) EXPECT_EQ(groups[index].Count(), rowCounts[index]) << index;
    EXPECT_EQ(UICreditsWindow::CreditsHeadings().Count(), 11);
}

TEST_F(CreditsTest, ScrollLongerThanTheScreenAndReturnToTheMenu) {
    BootToMenu();
    RunFor(1);
    Click("Column/Credits");
    RunFor(1);
    ASSERT_TRUE(Window()->IsShown());
    EXPECT_FALSE(Menu()->IsShown());
    EXPECT_GT(Window()->TweenTime(), 60) << "a column much taller than the screen";
    Screenshot("credits");

    RunFor(Window()->TweenTime());
    EXPECT_FALSE(Window()->IsShown());
    EXPECT_TRUE(Menu()->IsShown());
}

TEST_F(CreditsTest, BackLeavesAtOnce) {
    BootToMenu();
    RunFor(1);
    Click("Column/Credits");
    Step();
    PressKey(KeyCode::Escape);
    Step();
    EXPECT_FALSE(Window()->IsShown());
    EXPECT_TRUE(Menu()->IsShown());
}

TEST_F(CreditsTest, AfterTheEndTheyCoverEverythingAndGiveControlBackToTheScript) {
    StartNewGame();
    bool closed = false;
    MainGame::Instance()->CompleteGame(false, {Unowned, [&] { closed = true; }});
    Step();
    EXPECT_EQ(Window()->GetCanvas()->SortingOrder(), UICreditsWindow::EndGameSortingOrder);
    EXPECT_FALSE(Window()->IsBackButtonShown());
    PressKey(KeyCode::Escape);
    EXPECT_TRUE(Window()->IsShown()) << "no way back until a script shows the button";

    Window()->ShowBackButton();
    PressKey(KeyCode::Escape);
    Step();
    EXPECT_TRUE(closed);
    EXPECT_EQ(MainGame::Instance()->GetGameState(), GameState::InGame);
    EXPECT_NE(Window()->GetCanvas()->SortingOrder(), UICreditsWindow::EndGameSortingOrder);
}

}  // namespace
}  // namespace hollowmere
