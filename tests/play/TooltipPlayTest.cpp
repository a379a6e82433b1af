#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/player/PlayerData.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/MireWidgetContainer.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/tooltips/widgets/UITooltipTextWidget.h"
#include "game/ui/windows/inventory/UIChestWindow.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

class TooltipPlayTest : public GamePlayTest {
protected:
    void SetUp() override {
        GamePlayTest::SetUp();
        StartNewGame();
        PlacePlayerInTheYard();
        MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::All);
        RunFor(0.5f);
    }

    static Ref<UITooltip> Tooltip() { return UITooltip::Instance(); }

    static bool IsShown() { return Tooltip() && Tooltip()->GetSceneObject()->IsActiveInHierarchy(); }

    // The texts of the lines the bubble shows, top to bottom.
    static List<std::string> ShownLines() {
        List<std::string> lines;
        for (const Ref<UITooltipTextWidget>& line :
             Tooltip()->GetSceneObject()->GetComponentsInChildren<UITooltipTextWidget>()) {
            lines.Add(line->GetComponent<TextLabel>()->Text());
        }
        return lines;
    }

    static Ref<UIItemCell> CellShowing(const std::string& itemId) {
        for (const Ref<UIItemCell>& cell : Scenes::FindComponents<UIItemCell>()) {
            const Ref<Item> item = cell->DisplayingItem();
            if (item && item->id == itemId && cell->GetSceneObject()->IsActiveInHierarchy()) return cell;
        }
        return nullptr;
    }

    void HoverRect(const Ref<RectTransform>& rect) {
        Canvas::ForceUpdateCanvases();
        MoveMouse(rect->WorldRect().Center());
        Step(2);
    }

    Ref<UIChestWindow> OpenPocketsBesideTheChest() {
        const Ref<Inventory> pockets = MainGame::GetPlayerData()->GetInventory();
        for (const char* id : {"baked_fish", "axe", "red_mushroom"}) pockets->AddItemToInventory(New<Item>(id, 1));
        const Ref<UIChestWindow> window = MireUI::GetWindow<UIChestWindow>();
        return window;
    }
};

TEST_F(TooltipPlayTest, HoveringTheEnergyIconShowsItsHeaderAndBodyAndHandsOverToItsNeighbour) {
    const Ref<SceneObject> energy = FindShown("EnergyIcon");
    const Ref<SceneObject> insanity = FindShown("InsanityIcon");
    ASSERT_TRUE(energy && insanity);

    HoverRect(RectTransform::Of(energy));
    ASSERT_TRUE(IsShown());
    EXPECT_EQ(Tooltip()->Target(), RectTransform::Of(energy));
    const List<std::string> lines = ShownLines();
    ASSERT_EQ(lines.Count(), 2);
    EXPECT_EQ(lines[0], "Energy");
    Screenshot("tooltip_energy_icon");

    HoverRect(RectTransform::Of(insanity));
    EXPECT_TRUE(IsShown());
    EXPECT_EQ(Tooltip()->Target(), RectTransform::Of(insanity));
    EXPECT_EQ(ShownLines()[0], "Sanity");

    ConnectPad();
    PressButton(PadButton::South);
    Step(2);
    EXPECT_FALSE(IsShown()) << "taking the pad hides a hover text";
}

}  // namespace
}  // namespace hollowmere
