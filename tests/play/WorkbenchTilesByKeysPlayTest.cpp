#include "engine/core/text/Strings.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/gameflow/MainGame.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/windows/stations/UICraftPreviewItemCell.h"
#include "game/ui/windows/stations/UICraftWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "support/PictureDifference.h"
#include "support/game/WindowParts.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

// The tiles of the workbench's list that stand for an extension beside it, lit by the arrow keys.
class WorkbenchTilesByKeysPlayTest : public YardPlayTest {
protected:
    void OpenTheWorkbench() {
        const Ref<Wgo> bench = ViewOf("workbench");
        ASSERT_TRUE(bench);
        const Ref<PlayerController> keeper = MainGame::GetPlayerController();
        keeper->SetPosition(bench->Data()->Position() + Vector3{0, 0, -0.7f}, true, true);
        RunFor(0.4f);
        ASSERT_EQ(keeper->GetPlayerInteractionComponent()->WgoUnderInteraction(), bench);
        PressKey(KeyCode::E);
        RunFor(0.5f);
        ASSERT_TRUE(MireUI::GetWindow<UICraftWindow>()->IsShown());
    }

    static Ref<GamepadNavigationItem> Lit() {
        return MireUI::GetWindow<UICraftWindow>()->GetGamepadNavigationController()->FocusedItem();
    }

    static Ref<UICraftPreviewItemCell> ExtensionTile() {
        for (const Weak<UICraftPreviewItemCell>& cell : MireUI::GetWindow<UICraftWindow>()->CraftPreviewItemCells()) {
            if (cell && cell->Data() && cell->Data()->IsExtension) return Ref<UICraftPreviewItemCell>(cell);
        }
        return nullptr;
    }

    // The middle half of an area, clear of its frame and of the light at its edges.
    static Rect MiddleHalfOf(const Rect& area) {
        return {area.x + area.width / 4, area.y + area.height / 4, area.width / 2, area.height / 2};
    }
};

// A tile lit by the keys keeps its picture: the lit cell's light lies under the extension's picture, as it does under
// a recipe's. The tile is seen unlit with the light on its neighbour, since the window opens lit on its first recipe,
// whose tooltip may lie over the tile.
TEST_F(WorkbenchTilesByKeysPlayTest, ATileLitByTheArrowsStillShowsItsExtension) {
    OpenTheWorkbench();
    const Ref<UICraftPreviewItemCell> tile = ExtensionTile();
    ASSERT_TRUE(tile) << "the workbench lists an extension";
    const Ref<GamepadNavigationItem> tileKey =
        tile->GetTransform()->Find("TileButton")->GetComponent<GamepadNavigationItem>();
    const Rect picture = RectTransform::Of(tile->GetTransform()->Find("TileIcon"))->WorldRect();
    SetDrawing(Drawing::On);
    for (int press = 0; press < 4 && Lit() != tileKey; ++press) PressKey(KeyCode::DownArrow);
    for (int press = 0; press < 16 && Lit() != tileKey; ++press) PressKey(KeyCode::RightArrow);
    ASSERT_EQ(Lit(), tileKey) << "the arrows reach the extension's tile";
    PressKey(KeyCode::RightArrow);
    ASSERT_NE(Lit(), tileKey) << "the tile has a neighbour to its right";
    RunFor(0.3f);
    const Picture unlit = Graphics::CaptureScreen();

    PressKey(KeyCode::LeftArrow);
    ASSERT_EQ(Lit(), tileKey);
    RunFor(0.3f);
    const Picture lit = Screenshot("workbench_extension_tile_lit");
    EXPECT_LT(MeanDifference(unlit, lit, MiddleHalfOf(picture)), 12) << "the extension's picture shows while lit";
}

// The extension's tile says what it stands for, under the pointer as on the tile lit by the arrows: a new player
// otherwise meets a blue card that nothing explains.
TEST_F(WorkbenchTilesByKeysPlayTest, TheExtensionsTileNamesItsExtensionOnHoverAndWhenLit) {
    OpenTheWorkbench();
    const Ref<UICraftPreviewItemCell> tile = ExtensionTile();
    ASSERT_TRUE(tile) << "the workbench lists an extension";
    const Ref<RectTransform> tileButton = RectTransform::Of(tile->GetTransform()->Find("TileButton"));
    const std::string name = MireLocBase::L(tile->Data()->ExtensionId);

    MoveMouse(CenterOnScreen(tileButton));
    RunFor(0.4f);
    EXPECT_TRUE(UITooltip::IsTooltipShowingAtTarget(tileButton)) << "the pointer on the tile";
    const std::string shown = Strings::Join(" / ", ShownTooltipTexts());
    EXPECT_NE(shown.find(name), std::string::npos) << shown;
    MoveMouse({5, 5});
    RunFor(0.4f);
    EXPECT_FALSE(UITooltip::IsTooltipShowingAtTarget(tileButton)) << "the pointer gone";

    const Ref<GamepadNavigationItem> tileKey = tileButton->GetComponent<GamepadNavigationItem>();
    for (int press = 0; press < 4 && Lit() != tileKey; ++press) PressKey(KeyCode::DownArrow);
    for (int press = 0; press < 16 && Lit() != tileKey; ++press) PressKey(KeyCode::RightArrow);
    ASSERT_EQ(Lit(), tileKey);
    RunFor(0.4f);
    EXPECT_TRUE(UITooltip::IsTooltipShowingAtTarget(tileButton)) << "the tile lit by the arrows";
    Screenshot("workbench_extension_tile_tooltip");
}

}  // namespace
}  // namespace hollowmere
