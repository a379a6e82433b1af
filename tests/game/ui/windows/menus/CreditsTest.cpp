/*
 * Opens the credits from the main menu and after the end of the game, and checks their text,
 * scrolling and ways out. The text tests compare the static tables of headings and groups with the
 * loaded language or look for labels in the open window. From the menu the window closes on Escape
 * or when its scroll has ended, and the menu comes back. After the game it covers everything, and
 * Escape works only once the back button has been shown.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/text/TextLabel.h"
#include "game/gameflow/MainGame.h"
#include "game/localization/MireLoc.h"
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

    // Compares whole label texts, so a translated line has to match exactly, colon included.
    static bool Shows(const std::string& text) {
        return Window()->GetComponentsInChildren<TextLabel>().Any(
            [&](const Ref<TextLabel>& label) { return label->Text() == text; });
    }

    // A title that is missing altogether counts as not shown.
    static bool IsTitleShown() {
        const Ref<Transform> title = Window()->GetTransform()->Find("Title");
        return title && title->GetSceneObject()->IsActiveSelf();
    }

    void OpenFromTheMenu() {
        Click("Column/Credits");
        RunFor(1);
        ASSERT_TRUE(Window()->IsShown());
    }
};

// In German only the names of people and firms, and the software's own names, stay as they are.
TEST_F(CreditsTest, InGermanEveryLineButTheNamesIsTranslated) {
    BootToMenu();
    MireLoc::LoadLanguageResource("de");
    // Lines are compared as a whole, so a name that also serves as a heading needs a second entry
    // with its colon.
    const List<std::string> names{"Mirelight Games", "Brightmoor", "Mirelight Games:", "Brightmoor Publishing:"};
    List<std::string> lines = UICreditsWindow::CreditsHeadings();
    for (const UICreditsWindow::Group& group : UICreditsWindow::CreditsGroups()) {
        for (const auto& [left, right] : group) lines.AddRange({left, right});
    }
    for (const std::string& line : lines) {
        const bool isName = line.empty() || names.Contains(line) || line.starts_with("SDL2");
        // Exactly one of the two must hold. A line without a translation fails unless it is a
        // name, and a name that has a translation fails too. Empty cells of a row count as names.
        EXPECT_NE(MireLoc::HasL(UICreditsWindow::TextIdOf(line)), isName) << line;
    }
    EXPECT_EQ(UICreditsWindow::Translated("Localization"), "Lokalisierung");
    EXPECT_EQ(UICreditsWindow::Translated("Localization:"), "Lokalisierung:") << "a heading keeps its colon";
}

TEST_F(CreditsTest, OpenedAgainInAnotherLanguageTheLinesFollowIt) {
    BootToMenu();
    RunFor(1);
    // The starting language is not fixed, so the test reads it and switches to the other one.
    // Either way the window is opened once before and once after the change.
    const bool startsInGerman = MireLoc::CurrentLang() == "de";
    OpenFromTheMenu();
    EXPECT_TRUE(Shows(startsInGerman ? "Spieldesign" : "Game design"));
    PressKey(KeyCode::Escape);
    Step();

    MireLoc::LoadLanguageResource(startsInGerman ? "en" : "de");
    OpenFromTheMenu();
    EXPECT_TRUE(Shows(startsInGerman ? "Game design" : "Spieldesign"));
    EXPECT_TRUE(Shows(startsInGerman ? "Localization:" : "Lokalisierung:"));
    EXPECT_TRUE(Shows("Mirelight Games"));
    Screenshot(startsInGerman ? "credits_en" : "credits_de");
}

TEST_F(CreditsTest, TheTablesHaveTwelveGroupsBetweenElevenHeadings) {
    const auto& groups = UICreditsWindow::CreditsGroups();
    const List<int> rowCounts{2, 31, 12, 7, 13, 3, 5, 18, 19, 18, 47, 3};
    // The counts have to agree before the loop indexes both lists.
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

    // One second of the scroll has already passed, so running its full length again goes beyond
    // the end, where the window closes by itself.
    RunFor(Window()->TweenTime());
    EXPECT_FALSE(Window()->IsShown());
    EXPECT_TRUE(Menu()->IsShown());
}

TEST_F(CreditsTest, BackLeavesAtOnce) {
    BootToMenu();
    RunFor(1);
    Click("Column/Credits");
    Step();
    // Escape comes one frame after the click, so leaving does not depend on the opening having
    // finished.
    PressKey(KeyCode::Escape);
    Step();
    EXPECT_FALSE(Window()->IsShown());
    EXPECT_TRUE(Menu()->IsShown());
}

TEST_F(CreditsTest, AfterTheEndTheyCoverEverythingAndGiveControlBackToTheScript) {
    StartNewGame();
    bool closed = false;
    // The callback stands for the script that ended the game. It must run when the credits close,
    // not when they open.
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
    // The raised sorting order belongs to this one showing. If it stayed, credits opened later
    // from the menu would still lie above everything.
    EXPECT_NE(Window()->GetCanvas()->SortingOrder(), UICreditsWindow::EndGameSortingOrder);
}

// Over the whole window the lines would run through the title, so it makes way, and is back at the next opening.
TEST_F(CreditsTest, LinesOverTheWholeWindowRunWithoutTheTitle) {
    StartNewGame();
    // The flag asks for lines over the whole window, where CompleteGame above was given false.
    Window()->OpenAfterGameComplete(true, {});
    Step();
    EXPECT_FALSE(IsTitleShown());
    Window()->Close();
    // The same window object is opened again, so a title hidden by the last showing has to be
    // switched back on.
    Window()->Open(nullptr);
    Step();
    EXPECT_TRUE(IsTitleShown());
}

}  // namespace
}  // namespace hollowmere
