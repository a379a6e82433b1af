// The pedlar's trade at every screen size: its foot, its cells and their prices stay in view.

#include <utility>

#include "engine/input/KeyCode.h"
#include "engine/input/Pad.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/town/Trading.h"
#include "game/town/VendorSystem.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/UINotificator.h"
#include "game/ui/hud/notifications/UIBaseNotification.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/windows/inventory/InventoryHeaderWidget.h"
#include "game/ui/windows/inventory/InventoryWidget.h"
#include "game/ui/windows/inventory/MultiInventoryWidget.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/inventory/UIItemCountWindow.h"
#include "game/ui/windows/inventory/UIVendorWindow.h"
#include "game/ui/windows/menus/UIMultiAnswer.h"
#include "game/ui/windows/menus/answers/UIMultiAnswerOption.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/GalleryPlayTest.h"
#include "support/game/Localized.h"
#include "support/game/VendorPlayTest.h"
#include "support/game/WindowParts.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

// The trade takes the whole screen: its foot, with the key that settles the deal, must still find room under it.

TEST_F(VendorPlayTest, TheFootOfTheTradeStandsUnderItsFrameAtEverySize) {
    MainGame::GetPlayerData()->SetRes("money", 500);
    const Ref<UIVendorWindow> window = OpenThePedlarsWares();
    ASSERT_TRUE(window);
    PressKey(KeyCode::DownArrow);
    ClickAt(CenterOnScreen(CellShowing(window->VendorInventoryWidget(), "flour")), KeyCode::Mouse1);
    for (const auto& [width, height] : {std::pair{800, 600}, {1280, 720}, {1920, 1080}}) {
        ApplyScreenSize(width, height);
        const std::string size = Format("{0}x{1}", width, height);
        ExpectTheFootUnderTheFrame(window, height, size);
        Screenshot("vendor-foot-" + size);
    }
}

// Both sides of the trade hold six columns of cells; each cell, the last column's right border included, lies inside
// the visible part of its list at a wide and at a small screen.
TEST_F(VendorPlayTest, EveryCellOfBothSidesLiesWholeInsideItsListAtEverySize) {
    const Ref<UIVendorWindow> window = OpenThePedlarsWares();
    ASSERT_TRUE(window);
    for (const auto& [width, height] : {std::pair{1280, 720}, {800, 600}}) {
        ApplyScreenSize(width, height);
        RunFor(0.3f);
        Canvas::ForceUpdateCanvases();
        const std::string size = Format("{0}x{1}", width, height);
        for (const Ref<MultiInventoryWidget>& side :
             {window->PlayerInventoryWidget(), window->VendorInventoryWidget()}) {
            const Rect shown =
                RectTransform::Of(side->GetTransform()->Find("List/Viewport")->GetSceneObject())->WorldRect();
            int cellsChecked = 0;
            for (const Ref<InventoryWidget>& grid : side->DrawnInventories()) {
                for (const Ref<UIItemCell>& cell : grid->Cells()) {
                    if (!cell->GetSceneObject()->IsActiveInHierarchy()) continue;
                    const Rect drawn = cell->GetRectTransform()->WorldRect();
                    EXPECT_GE(drawn.XMin(), shown.XMin()) << size << ": a cell at " << drawn.ToString()
                                                          << " sticks out left of its list at " << shown.ToString();
                    EXPECT_LE(drawn.XMax(), shown.XMax()) << size << ": a cell at " << drawn.ToString()
                                                          << " is cut by its list's right edge at " << shown.ToString();
                    ++cellsChecked;
                }
            }
            EXPECT_GE(cellsChecked, 6) << size << ": a side shows a whole row of cells";
        }
        Screenshot("vendor-columns-" + size);
    }
}

// The top of the picture that a cell draws, its sprite fitted into the icon's rect.
float DrawnPictureTop(const Ref<UIItemCell>& cell) {
    const Rect area = cell->Icon()->GetRectTransform()->WorldRect();
    const Ref<Sprite> sprite = cell->Icon()->ShownSprite();
    if (!sprite || sprite->Size().y <= 0) return area.YMax();
    const float aspect = sprite->Size().x / sprite->Size().y;
    const float drawnHeight = Math::Min(area.height, area.width / aspect);
    return area.Center().y + drawnHeight / 2;
}

// Where the lines of a cell's price end, under the top of the cell.
float PriceTextBottom(const Ref<UIItemCell>& cell) {
    const Ref<TextLabel> price = cell->PriceLabel();
    const Ref<RectTransform> rect = price->GetRectTransform();
    return rect->WorldRect().YMax() - rect->TransformVector({0, price->PreferredHeight(), 0}).y;
}

// Each ware's price reads above its picture, on both sides of the trade, at a small and at a wide screen.
TEST_F(VendorPlayTest, EveryPriceStandsAboveThePictureOfItsWare) {
    const Ref<UIVendorWindow> window = OpenThePedlarsWares();
    ASSERT_TRUE(window);
    for (const auto& [width, height] : {std::pair{800, 600}, {1280, 720}}) {
        ApplyScreenSize(width, height);
        RunFor(0.3f);
        Canvas::ForceUpdateCanvases();
        const std::string size = Format("{0}x{1}", width, height);
        int pricesChecked = 0;
        for (const Ref<MultiInventoryWidget>& side :
             {window->PlayerInventoryWidget(), window->VendorInventoryWidget()}) {
            for (const Ref<InventoryWidget>& grid : side->DrawnInventories()) {
                for (const Ref<UIItemCell>& cell : grid->Cells()) {
                    const Ref<TextLabel> price = cell->PriceLabel();
                    if (!cell->GetSceneObject()->IsActiveInHierarchy() || !price || price->Text().empty()) continue;
                    const Ref<Item> ware = cell->DisplayingItem();
                    EXPECT_LE(DrawnPictureTop(cell), PriceTextBottom(cell) + 0.5f)
                        << size << ": the price of " << (ware ? ware->ToString() : "?") << " covers its picture";
                    ++pricesChecked;
                }
            }
        }
        EXPECT_GE(pricesChecked, 12) << size << ": both sides show priced wares";
        Screenshot("vendor-prices-" + size);
    }
}

}  // namespace
}  // namespace hollowmere
