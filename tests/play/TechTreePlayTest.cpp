#include "engine/scene/SceneObject.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/TechDef.h"
#include "game/player/PlayerData.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/Progression.h"
#include "game/saves/GameSave.h"
#include "game/ui/framework/controls/MireScrollRect.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/hud/UILoadingOverlay.h"
#include "game/ui/windows/character/CharacterWindow.h"
#include "game/ui/windows/character/TechTreeConnector.h"
#include "game/ui/windows/character/TechTreeElementWidget.h"
#include "game/ui/windows/character/TechTreePageWidget.h"
#include "game/ui/windows/character/UITechTreeElementWindow.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

class TechTreePlayTest : public GamePlayTest {
protected:
    static Ref<CharacterWindow> Window() { return MireUI::GetWindow<CharacterWindow>(); }
    static Ref<TechTreePageWidget> Page() { return Window()->GetTechTreePageWidget(); }
    static Ref<UITechTreeElementWindow> Popup() { return MireUI::GetWindow<UITechTreeElementWindow>(); }
    static bool Knows(std::string_view techId) { return Progression::Knowledge()->IsTechUnlocked(techId); }
    static float Points(std::string_view type) { return Progression::Player()->GetRes(type); }

    void StartNewGameAndLiftTheFade() {
        StartNewGame();
        MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::All);
        RunUntil([] { return !MireUI::Get<UILoadingOverlay>()->GetSceneObject()->IsActiveSelf(); });
    }
};

TEST_F(TechTreePlayTest, ThePlayerLearnsATechWithHisPointsFromTheTechPage) {
    StartNewGameAndLiftTheFade();
    Progression::Player()->SetRes("tech_red", 4);

    PressKey(KeyCode::T);
    ASSERT_TRUE(Window()->IsShown());
    EXPECT_EQ(Window()->LastOpenedPage(), CharPage::TechTree);
    EXPECT_EQ(Page()->CurrentTab(), TechTreeTab::Building);
    EXPECT_TRUE(FindShown("masonry(Available)"));
    Screenshot("tech-tree");

    Click("masonry(Available)");
    ASSERT_TRUE(Popup()->IsShown());
    Screenshot("tech-popup");
    Click("Buttons/Button0/MouseFace");
    EXPECT_FALSE(Popup()->IsShown());
    EXPECT_TRUE(Knows("masonry"));
    EXPECT_EQ(Points("tech_red"), 1) << "masonry costs three red points";
    EXPECT_TRUE(FindShown("masonry(Unlocked)"));
    Screenshot("tech-tree-learnt");
}

}  // namespace
}  // namespace hollowmere
