/*
 * Checks how the character window opens, turns its pages and closes by key, click, pad and
 * scripted expression, and which tab it marks as open. Each test starts a new game, sets which
 * tabs are locked or adds inspirations, then sends input and compares the window with the last
 * opened page kept in the player's saved data. That saved page is the common reference: the window
 * returns to it when reopened, and the tab check takes it as the truth about which tab should be
 * drawn open.
 */
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "game/expressions/MireExpression.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerData.h"
#include "game/progression/InspirationData.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/Progression.h"
#include "game/progression/TalentData.h"
#include "game/progression/TalentSystemData.h"
#include "game/saves/GameSave.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/input/ControllerIconLibrary.h"
#include "game/ui/framework/input/GameKey.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/hud/UILoadingOverlay.h"
#include "game/ui/windows/character/CharPageTabButton.h"
#include "game/ui/windows/character/CharacterWindow.h"
#include "game/ui/windows/menus/tutorials/UITutorialWindow.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

class CharacterWindowPlayTest : public GamePlayTest {
protected:
    static Ref<CharacterWindow> Window() { return MireUI::GetWindow<CharacterWindow>(); }
    // Reads the save and not the window, so it also answers while the window is closed.
    static CharPage LastPage() { return Progression::Save()->playerData->lastOpenedPage; }

    // Not part of the setup, so each test calls it first; the save and the knowledge it changes
    // afterwards belong to the game started here.
    void StartNewGameAndLiftTheFade() {
        StartNewGame();
        MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::All);
        RunUntil([] { return !MireUI::Get<UILoadingOverlay>()->GetSceneObject()->IsActiveSelf(); });
    }

    // Only the open page's tab is drawn open, in its marker, its label's colour and its picture, however it was
    // reached.
    static void ExpectOnlyTheOpenTabDrawnOpen(const std::string& how) {
        // A failed assertion here leaves only this helper, and the calling test carries on, which
        // is why each message begins with how the page was reached.
        ASSERT_TRUE(Window()->IsShown()) << how;
        for (const CharPage page : {CharPage::Main, CharPage::TechTree, CharPage::Inspiration, CharPage::QuestTree}) {
            const Ref<CharPageTabButton> tab = Window()->TabButton(page);
            const bool open = page == LastPage();
            const std::string which = how + ": tab " + tab->tabName + (open ? " (open)" : " (closed)");
            // The highlight colour depends on the current language, so it is asked of the tab's
            // own style instead of being written down here.
            const Color highlight = tab->selectedLabelStyle->GetColorForLabel(MireLocBase::CurrentLang());
            EXPECT_EQ(tab->activeMarker->IsActiveSelf(), open) << which;
            // Comparing with the open flag tests both directions: the open tab must have the
            // highlight, and each closed tab must not. A tab without a picture counts as drawn
            // closed.
            EXPECT_EQ(tab->label->GetColor() == highlight, open) << which << ": label colour";
            const Ref<Sprite> picture = tab->GetComponent<Image>()->ShownSprite();
            EXPECT_EQ(picture && picture->Name() == "ui_tab_active", open) << which << ": picture";
        }
    }
};

TEST_F(CharacterWindowPlayTest, TheTabDrawnOpenIsTheOpenPageByEveryKeyAndClick) {
    StartNewGameAndLiftTheFade();
    for (const CharPage page : {CharPage::TechTree, CharPage::Inspiration, CharPage::QuestTree})
        Progression::Knowledge()->UnlockCharTab(page);
    MoveMouse({1, 1});

    // No key follows itself, because the key of the page already shown closes the window. The
    // second J comes after N, so it turns back to the quests instead.
    const std::pair<KeyCode, std::string> pageKeys[] = {
        {KeyCode::J, "J"}, {KeyCode::I, "I"}, {KeyCode::T, "T"}, {KeyCode::N, "N"}, {KeyCode::J, "J again"}};
    for (const auto& [key, name] : pageKeys) {
        PressKey(key);
        ExpectOnlyTheOpenTabDrawnOpen("opened by " + name);
    }
    // Two steps on and three back, so the walk returns past the page it began on.
    for (const KeyCode key : {KeyCode::X, KeyCode::X, KeyCode::Z, KeyCode::Z, KeyCode::Z}) {
        PressKey(key);
        ExpectOnlyTheOpenTabDrawnOpen(key == KeyCode::X ? "moved on by X" : "moved back by Z");
    }
    for (const std::string tab : {"char_page_main_Button", "char_page_quests_Button", "char_page_techs_Button"}) {
        Click(tab);
        // Takes the pointer off the tab just clicked, so that the check sees the tab without the
        // pointer over it.
        MoveMouse({1, 1});
        ExpectOnlyTheOpenTabDrawnOpen("clicked " + tab);
        PressKey(KeyCode::J);
        // After the quests tab was clicked, the first J closes the window and a second one opens
        // it again. After the other two tabs, the first J already turns to the quests and the
        // window stays open.
        if (!Window()->IsShown()) PressKey(KeyCode::J);
        ExpectOnlyTheOpenTabDrawnOpen("J after clicking " + tab);
    }
    PressKey(KeyCode::Escape);
    PressKey(KeyCode::Tab);
    ExpectOnlyTheOpenTabDrawnOpen("opened again by Tab");
}

TEST_F(CharacterWindowPlayTest, TheKeysOpenTheLastPageCycleTabsAndClose) {
    StartNewGameAndLiftTheFade();
    // Sets both locks outright, so that the first X from the main page has one locked page to pass
    // over and an unlocked one to land on.
    Progression::Knowledge()->LockCharTab(CharPage::TechTree);
    Progression::Knowledge()->UnlockCharTab(CharPage::Inspiration);

    PressKey(KeyCode::Tab);
    ASSERT_TRUE(Window()->IsShown());
    EXPECT_EQ(LastPage(), CharPage::Main);
    EXPECT_TRUE(FindShown("char_page_main"));
    EXPECT_FALSE(FindShown("char_page_techs_Button")) << "a locked page hides its tab";
    Screenshot("character-window");

    PressKey(KeyCode::X);
    EXPECT_EQ(LastPage(), CharPage::Inspiration) << "the locked tech page is skipped";
    EXPECT_FALSE(FindShown("char_page_main"));
    Click("char_page_quests_Button");
    EXPECT_EQ(LastPage(), CharPage::QuestTree);
    EXPECT_TRUE(FindShown("char_page_quests"));
    Screenshot("character-window-quests");

    // J belongs to the quests page, which the click above left open, so here it closes the window;
    // Tab then closes it from that same page too.
    PressKey(KeyCode::J);
    EXPECT_FALSE(Window()->IsShown()) << "the key of the page shown closes the window";
    PressKey(KeyCode::Tab);
    ASSERT_TRUE(Window()->IsShown());
    EXPECT_EQ(LastPage(), CharPage::QuestTree) << "the window comes back to the page left open";
    PressKey(KeyCode::Tab);
    EXPECT_FALSE(Window()->IsShown());

    // Opened once more so that the expressions have a shown window to report and then to close.
    PressKey(KeyCode::Tab);
    EXPECT_TRUE(New<MireExpression>("IsShownUIWindow(\"CharacterWindow\")")->EvaluateBool());
    New<MireExpression>("CloseUIWindow(\"CharacterWindow\")")->Evaluate();
    EXPECT_FALSE(Window()->IsShown()) << "rules reach the window by its name";
}

TEST_F(CharacterWindowPlayTest, ThePadShowsItsBumpersBesideTheTabsAndItsMoveKeyClosesTheMainPage) {
    StartNewGameAndLiftTheFade();
    // Falls back to a readable text when no hint is shown, so a missing hint fails the comparison
    // instead of stopping the test on a null.
    const auto nextTabHint = [] {
        const Ref<SceneObject> hint = FindShown("TabsRow/NextSlot/Hint");
        return hint ? hint->GetComponent<TextLabel>()->Text() : std::string("nothing shown");
    };
    PressKey(KeyCode::Tab);
    ASSERT_TRUE(Window()->IsShown());
    EXPECT_EQ(nextTabHint(), ControllerIconLibrary::GetKeyIconId(KeyCode::X)) << "at the keyboard, the bound key";

    ConnectPad();
    // Gives the window a moment to change its hints from the keyboard's icons to the pad's.
    RunFor(0.1f);
    EXPECT_TRUE(FindShown("TabsRow/PrevSlot/Hint"));
    EXPECT_EQ(nextTabHint(), ControllerIconLibrary::GetPadIconId(GameKey::NextTab));
    Screenshot("character-window-pad");
    PressButton(PadButton::North);
    EXPECT_FALSE(Window()->IsShown()) << "outside bag mode the key of moving everything closes the window";

    DisconnectPad();
    PressKey(KeyCode::Tab);
    ASSERT_TRUE(Window()->IsShown());
    EXPECT_EQ(nextTabHint(), ControllerIconLibrary::GetKeyIconId(KeyCode::X)) << "the keyboard took over again";
}

TEST_F(CharacterWindowPlayTest, TwoFreeInspirationsOpenTheInspirationsPageWithItsTutorialAndLightItsTab) {
    StartNewGameAndLiftTheFade();
    const Ref<TalentSystemData> talents = Progression::Talents();
    // The page must start out locked, or finding it unlocked further down would not show that
    // opening the window did it.
    ASSERT_TRUE(Progression::Knowledge()->IsCharTabLocked(CharPage::Inspiration));
    talents->AddToInspiration("woodworker", 3);
    talents->AddToInspiration("stoker", 2);

    // In a new game without waiting inspirations the same key opens the main page, so landing
    // elsewhere here comes from the points added above.
    PressKey(KeyCode::Tab);
    ASSERT_TRUE(Window()->IsShown());
    EXPECT_EQ(LastPage(), CharPage::Inspiration) << "the key points at the inspirations to take";
    EXPECT_FALSE(Progression::Knowledge()->IsCharTabLocked(CharPage::Inspiration));
    EXPECT_TRUE(FindShown("char_page_inspirations_Button"));
    EXPECT_TRUE(MireUI::GetWindow<UITutorialWindow>()->IsShown());
    EXPECT_TRUE(Progression::Save()->playerData->sawInspirationTutorialOnce);
    EXPECT_FALSE(FindShown("char_page_inspirations_Button/ActionIndicator"))
        << "the page shows the branch, which acknowledges the inspirations waiting in it";
    // The tutorial lies open after the window appears, so it is closed and given a frame before
    // the branch is worked on.
    MireUI::GetWindow<UITutorialWindow>()->Close();
    Step();

    const Ref<TalentData> branch = talents->GetTalentBranch("talent_orange");
    // Goes through a snapshot, so the loop is not disturbed if paying changes the active list.
    // Availability is asked again for each entry, since an earlier payment may have altered it.
    for (const Ref<InspirationData>& inspiration : branch->activeInspirations.Snapshot()) {
        if (inspiration->IsAvailableToBuy()) talents->TryPayForInspiration(inspiration);
    }
    EXPECT_FALSE(FindShown("char_page_inspirations_Button/ActionIndicator")) << "nothing is left to take";
}

}  // namespace
}  // namespace hollowmere
