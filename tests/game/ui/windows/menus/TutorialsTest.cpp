/*
 * Opens tutorials in a running game, turns their pages with the keyboard and checks when the
 * window lets itself be closed. Each tutorial is opened with a UITutorialWindowData that carries
 * its id and, where a test needs it, a callback to run on completion. What the player has seen is
 * read from the knowledge system in the game's save.
 */
#include "engine/ui/text/TextLabel.h"
#include "game/gameflow/MainGame.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/saves/GameSave.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/menus/tutorials/UITutorialWindow.h"
#include "support/game/MenuPlayTest.h"

namespace hollowmere {
namespace {

class TutorialsTest : public MenuPlayTest {
protected:
    void SetUp() override { StartVisibleGame(); }

    static Ref<UITutorialWindow> Window() { return MireUI::GetWindow<UITutorialWindow>(); }
    // The title must be on screen when this is called, since the object found is used without a
    // check.
    static std::string Header() { return FindShown("Header/Title")->GetComponent<TextLabel>()->Text(); }
    // Refers to the list inside the live save, so each call shows its present state.
    static const KnowledgeSystem::Ids& Viewed() {
        return MainGame::Instance()->gameSave->knowledgeSystem->viewedTutorials;
    }
};

TEST_F(TutorialsTest, ATwoPageTutorialClosesOnlyOnItsLastPageAndIsThenListed) {
    int completions = 0;
    // The callback counts and does not merely set a flag, so that completing twice would be
    // noticed.
    Window()->Open(New<UITutorialWindowData>("tutorial_hdr_questslog", Callback<>{Unowned, [&] { ++completions; }}));
    Step();
    ASSERT_EQ(Window()->PageCount(), 2);
    EXPECT_EQ(Header(), Localized("tutorial_hdr_questslog"));
    const std::string foot = Window()->ButtonTips()->Label()->Text();
    EXPECT_NE(foot.find("[→] " + Localized("tip_next")), std::string::npos)
        << "the arrow that turns the page: " << foot;
    Screenshot("tutorial_page_1");

    // Escape on the first page and the left arrow before it are both ignored: the index stays at 0
    // until the right arrow moves it to 1.
    PressKey(KeyCode::Escape);
    EXPECT_TRUE(Window()->IsShown()) << "Back waits for the last page";
    PressKey(KeyCode::LeftArrow);
    EXPECT_EQ(Window()->CurrentPageIndex(), 0);
    PressKey(KeyCode::RightArrow);
    EXPECT_EQ(Window()->CurrentPageIndex(), 1);
    EXPECT_EQ(Header(), Localized("tutorial_hdr_questslog_2")) << "the second page names a header of its own";
    EXPECT_TRUE(Window()->IsOkBtnAvailable());
    Screenshot("tutorial_page_2");

    PressKey(KeyCode::Escape);
    EXPECT_FALSE(Window()->IsShown());
    EXPECT_EQ(completions, 1);
    // The whole list is compared, so the second page's own header id must not be recorded as
    // another tutorial.
    EXPECT_EQ(Viewed(), KnowledgeSystem::Ids{"tutorial_hdr_questslog"});
}

TEST_F(TutorialsTest, AOnePageTutorialHasNoArrowsAndClosesAtOnce) {
    Window()->Open(New<UITutorialWindowData>("tut_fishing_hdr"));
    Step();
    EXPECT_FALSE(FindShown("Arrows/Next"));
    EXPECT_TRUE(Window()->IsOkBtnAvailable());
    Screenshot("tutorial_fishing");
}

TEST_F(TutorialsTest, AnUnknownTutorialIsReportedClosedAndStillCompletes) {
    // The error has to be announced before Open, which reports it. No Step follows, so the window
    // must have closed and run the callback before Open returns.
    log.ExpectError("UITutorialWindow:Cannot find tutorial page  [tut_nowhere].");
    bool completed = false;
    Window()->Open(New<UITutorialWindowData>("tut_nowhere", Callback<>{Unowned, [&] { completed = true; }}));
    EXPECT_FALSE(Window()->IsShown());
    EXPECT_TRUE(completed);
}

TEST_F(TutorialsTest, EveryShippedTutorialHasAPageAndAHeader) {
    for (const char* id : {"tut_energy_hdr", "tut_fishing_hdr", "tut_commerce_hdr", "tut_battle_2_hdr",
                           "tut_insp_talents_hdr", "tut_insp_talents_hdr_new"}) {
        Window()->Open(New<UITutorialWindowData>(id));
        Step();
        EXPECT_EQ(Window()->PageCount(), 1) << id;
        // A header that shows the bare id counts as one without a text.
        EXPECT_NE(Header(), id) << "the header has a text";
        Window()->Close();
    }
}

}  // namespace
}  // namespace hollowmere
