#include "engine/scene/Scene.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerData.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/UILoadingOverlay.h"
#include "game/ui/hud/hotbar/UIHotBarWidget.h"
#include "game/ui/windows/character/CharacterWindow.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

class HUDPlayTest : public GamePlayTest {
protected:
    static Ref<HUD> Hud() { return MireUI::Get<HUD>(); }

    // The opening script that would lift the new game's black screen is not written yet.
    void StartNewGameAndLiftTheFade() {
        StartNewGame();
        MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::All);
        RunUntil([] { return !MireUI::Get<UILoadingOverlay>()->GetSceneObject()->IsActiveSelf(); });
    }
};

TEST_F(HUDPlayTest, TheHudShowsOnlyInAGameAndHidesItsHotBarUnderAWindow) {
    BootToMenu();
    EXPECT_FALSE(Hud()->GetSceneObject()->IsActiveSelf()) << "hidden behind the main menu";

    StartNewGameAndLiftTheFade();
    ASSERT_TRUE(Hud()->GetSceneObject()->IsActiveSelf());
    EXPECT_TRUE(Hud()->HotBar()->GetSceneObject()->IsActiveSelf());
    Screenshot("hud");

    MireUI::GetWindow<CharacterWindow>()->Open(New<CharacterWindowData>());
    Step();
    EXPECT_FALSE(Hud()->HotBar()->GetSceneObject()->IsActiveSelf());
    MireUI::GetWindow<CharacterWindow>()->Close();
    Step();
    EXPECT_TRUE(Hud()->HotBar()->GetSceneObject()->IsActiveSelf());

    Hud()->SetDisableState(HudStateType::Cinematic, false);
    EXPECT_FALSE(Hud()->GetSceneObject()->IsActiveSelf());
    Hud()->ReleaseTransientDisableStates();
    EXPECT_FALSE(Hud()->GetSceneObject()->IsActiveSelf()) << "releasing the reasons draws nothing by itself";

    ReturnToMenu();
    EXPECT_FALSE(Hud()->GetSceneObject()->IsActiveSelf());
}

}  // namespace
}  // namespace hollowmere
