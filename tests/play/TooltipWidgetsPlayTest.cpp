/*
 * Chops at a tree through its data and checks that the bar over it has one cell for each hit
 * point, with the lost ones filled. The fixture starts a game, picks a tree record and puts the
 * player beside it; the test then deals damage and measures the widths of the bar and its fill.
 */
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Slider.h"
#include "game/fights/agents/HPComponent.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/tooltips/ProgressBarWiget_Simplified.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

class TooltipWidgetsPlayTest : public GamePlayTest {
protected:
    void StartBesideATree() {
        StartNewGame();
        MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::All);
        const Ref<GameSceneData> temple = MainGame::GetWorldData()->GetGameSceneDataById("RuinedTemple");
        // Takes the first tree on the scene's list; the position and the damage below both go
        // through this record.
        tree = temple->wgoDataList.Find([](const Ref<WgoData>& record) { return record->id == "tree"; });
        ASSERT_TRUE(tree);
        MainGame::GetPlayerController()->GetTransform()->SetPosition(tree->Position() + Vector3(2.5f, 0, 2.5f));
        RunFor(1);
    }

    static Ref<ProgressBarWiget_Simplified> ShownHitPointBar() {
        // Null while no bar is on show.
        const Ref<SceneObject> cells = FindShown("HpBarWidget/Cells");
        return cells ? cells->GetComponent<ProgressBarWiget_Simplified>() : nullptr;
    }

    Ref<WgoData> tree;
};

TEST_F(TooltipWidgetsPlayTest, AChoppedTreeShowsOneCellForEachHitPointWithTheLostOnesFilled) {
    StartBesideATree();
    const int maxHp = tree->HpComponent()->MaxHpValue();
    // The tool's use is announced separately, because the damage goes straight to the component
    // without a real swing.
    tree->NotifyApplyTool(true);
    tree->HpComponent()->ApplyDamage(1);
    RunFor(0.3f);

    const Ref<ProgressBarWiget_Simplified> bar = ShownHitPointBar();
    ASSERT_TRUE(bar);
    // A cell is 7 wide, so a tree with 5 hit points would have a bar of 35.
    EXPECT_FLOAT_EQ(bar->GetRectTransform()->GetRect().width, maxHp * 7.0f);
    const Ref<RectTransform> fill = bar->GreenFillRect();
    ASSERT_TRUE(fill);
    EXPECT_FLOAT_EQ(fill->GetRect().width, 7.0f) << "one lost hit point fills one cell";
    Screenshot("tooltips_tree_hit_points");

    tree->HpComponent()->ApplyDamage(1);
    RunFor(0.1f);
    // Two lost points fill 2 x 7 = 14.
    EXPECT_FLOAT_EQ(bar->GreenFillRect()->GetRect().width, 14.0f) << "the bar follows the next hit";
}

}  // namespace
}  // namespace hollowmere
