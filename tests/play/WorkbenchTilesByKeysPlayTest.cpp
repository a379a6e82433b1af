#include "engine/input/KeyCode.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/windows/stations/UICraftPreviewItemCell.h"
#include "game/ui/windows/stations/UICraftWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

// The tiles of the workbench's list that stand for an extension beside it, lit by the arrow keys.
class WorkbenchTilesByKeysPlayTest : public GamePlayTest {
protected:
    void OpenTheWorkbench() {
        StartNewGame();
        PlacePlayerInTheYard();
        MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::FlowScript);
        RunFor(0.5f);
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

    // The mean difference of a colour channel, 0 to 255, over the middle half of an area of the screen.
    static double MeanDifferenceInTheMiddle(const Picture& one, const Picture& other, const Rect& area) {
        double total = 0;
        int samples = 0;
        for (int y = Math::ToInt(area.y + area.height / 4); y < Math::ToInt(area.y + area.height * 3 / 4); ++y) {
            for (int x = Math::ToInt(area.x + area.width / 4); x < Math::ToInt(area.x + area.width * 3 / 4); ++x) {
                const Color32 a = one.At(x, y);
                const Color32 b = other.At(x, y);
                total += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
                samples += 3;
            }
        }
        return samples > 0 ? total / samples : 0;
    }
};

// A tile lit by the keys keeps its picture: the lit cell's light lies under the extension's picture, as it does under
// a recipe's.
TEST_F(WorkbenchTilesByKeysPlayTest, ATileLitByTheArrowsStillShowsItsExtension) {
    OpenTheWorkbench();
    const Ref<UICraftPreviewItemCell> tile = ExtensionTile();
    ASSERT_TRUE(tile) << "the workbench lists an extension";
    const Ref<GamepadNavigationItem> tileKey =
        tile->GetTransform()->Find("TileButton")->GetComponent<GamepadNavigationItem>();
    const Rect picture = RectTransform::Of(tile->GetTransform()->Find("TileIcon"))->WorldRect();
    SetDrawing(Drawing::On);
    RunFor(0.3f);
    const Picture unlit = Graphics::CaptureScreen();

    PressKey(KeyCode::DownArrow);
    for (int press = 0; press < 4 && Lit() != tileKey; ++press) PressKey(KeyCode::DownArrow);
    for (int press = 0; press < 16 && Lit() != tileKey; ++press) PressKey(KeyCode::RightArrow);
    ASSERT_EQ(Lit(), tileKey) << "the arrows reach the extension's tile";
    RunFor(0.3f);
    const Picture lit = Screenshot("workbench_extension_tile_lit");
    EXPECT_LT(MeanDifferenceInTheMiddle(unlit, lit, picture), 12) << "the extension's picture shows while lit";
}

}  // namespace
}  // namespace hollowmere
