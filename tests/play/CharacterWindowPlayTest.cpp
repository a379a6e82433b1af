#include "engine/scene/SceneObject.h"
#include "engine/ui/text/TextLabel.h"
#include "game/expressions/MireExpression.h"
#include "game/player/PlayerData.h"
#include "game/progression/InspirationData.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/Progression.h"
#include "game/progression/TalentData.h"
#include "game/progression/TalentSystemData.h"
#include "game/saves/GameSave.h"
#include "game/ui/framework/input/ControllerIconLibrary.h"
#include "game/ui/framework/input/GameKey.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/hud/UILoadingOverlay.h"
#include "game/ui/windows/character/CharacterWindow.h"
#include "game/ui/windows/menus/tutorials/UITutorialWindow.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

class CharacterWindowPlayTest : public GamePlayTest {
protected:
    static Ref<CharacterWindow> Window() { return MireUI::GetWindow<CharacterWindow>(); }
    static CharPage LastPage() { return Progression::Save()->playerData->lastOpenedPage; }

    void StartNewGameAndLiftTheFade() {
        StartNewGame();
        MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::All);
        RunUntil([] { return !MireUI::Get<UILoadingOverlay>()->GetSceneObject()->IsActiveSelf(); });
    }
};

TEST_F(CharacterWindowPlayTest, TheKeysOpenTheLastPageCycleTabsAndClose) {
    StartNewGameAndLiftTheFade();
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

    PressKey(KeyCode::J);
    EXPECT_FALSE(Window()->IsShown()) << "the key of the page shown closes the window";
    PressKey(KeyCode::Tab);
    ASSERT_TRUE(Window()->IsShown());
    EXPECT_EQ(LastPage(), CharPage::QuestTree) << "the window comes back to the page left open";
    PressKey(KeyCode::Tab);
    EXPECT_FALSE(Window()->IsShown());

    PressKey(KeyCode::Tab);
    EXPECT_TRUE(New<MireExpression>("IsShownUIWindow(\"CharacterWindow\")")->EvaluateBool());
    New<MireExpression>("CloseUIWindow(\"CharacterWindow\")")->Evaluate();
    EXPECT_FALSE(Window()->IsShown()) << "rules reach the window by its name";
}

TEST_F(CharacterWindowPlayTest, ThePadShowsItsBumpersBesideTheTabsAndItsMoveKeyClosesTheMainPage) {
    StartNewGameAndLiftTheFade();
    const auto nextTabHint = [] {
        const Ref<SceneObject> hint = FindShown("TabsRow/NextSlot/Hint");
        return hint ? hint->GetComponent<TextLabel>()->Text() : std::string("nothing shown");
    };
    PressKey(KeyCode::Tab);
    ASSERT_TRUE(Window()->IsShown());
    EXPECT_EQ(nextTabHint(), ControllerIconLibrary::GetKeyIconId(KeyCode::X)) << "at the keyboard, the bound key";

    ConnectPad();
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
    ASSERT_TRUE(Progression::Knowledge()->IsCharTabLocked(CharPage::Inspiration));
    talents->AddToInspiration("woodworker", 3);
    talents->AddToInspiration("stoker", 2);

    PressKey(KeyCode::Tab);
    ASSERT_TRUE(Window()->IsShown());
    EXPECT_EQ(LastPage(), CharPage::Inspiration) << "the key points at the inspirations to take";
    EXPECT_FALSE(Progression::Knowledge()->IsCharTabLocked(CharPage::Inspiration));
    EXPECT_TRUE(FindShown("char_page_inspirations_Button"));
    EXPECT_TRUE(MireUI::GetWindow<UITutorialWindow>()->IsShown());
    EXPECT_TRUE(Progression::Save()->playerData->sawInspirationTutorialOnce);
    EXPECT_FALSE(FindShown("char_page_inspirations_Button/ActionIndicator"))
        << "the page shows the branch, which acknowledges the inspirations waiting in it";
    MireUI::GetWindow<UITutorialWindow>()->Close();
    Step();

    const Ref<TalentData> branch = talents->GetTalentBranch("talent_orange");
    for (const Ref<InspirationData>& inspiration : branch->activeInspirations.Snapshot()) {
        if (inspiration->IsAvailableToBuy()) talents->TryPayForInspiration(inspiration);
    }
    EXPECT_FALSE(FindShown("char_page_inspirations_Button/ActionIndicator")) << "nothing is left to take";
}

}  // namespace
}  // namespace hollowmere
