/*
 * Tests the grid of goods in a vendor deal: how far each cell's price is shifted, and what happens
 * when the basket holds more stacks than the grid has cells. The fixture makes a grid and an empty
 * basket; a test fills the basket, calls Draw() to bind the two, and then asks for prices. After
 * that the grid has to follow changes of the basket without another Draw().
 */
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/GameBalance.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/inventory/UIVendorWindow.h"
#include "support/game/WindowTest.h"

namespace hollowmere {
namespace {

class VendorDealGridTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        GameBalance::LoadGameBalance();
        grid = AddToRoot("{extends: inventory/deal_grid}")->GetComponent<VendorDealInventoryWidget>();
        basket = New<Inventory>();
        basket->Construct(Inventory::INVENTORY_ITEM_NAME, 12, false);
    }

    void Draw() {
        grid->Draw(New<InventoryWidgetData>(basket, New<InventoryHeaderWidgetData>(), ItemCellAction(),
                                            ItemCellAction(), ItemCellAction(), ItemCellAction(), ItemCellAction(),
                                            ItemCondition(), ItemCondition(), ItemRelatedWidgetState::Default,
                                            Callback<void(Ref<InventoryWidget>)>()));
        Step();
    }

    Ref<VendorDealInventoryWidget> grid;
    Ref<Inventory> basket;
};

TEST_F(VendorDealGridTest, CellsOfOneIdArePricedAlongTheStockFromTheFarEnd) {
    const struct {
        // With base 1 the last cell gets 1 and each cell before it one more: index 0 of 2 gives 1
        // + (2 - 1 - 0) = 2. With base 0 the count plays no part and the shift is minus the index,
        // so index 2 of 3 gives -2.
        int base, index, count, modifier;
    } cases[] = {
        {1, 0, 2, 2}, {1, 1, 2, 1}, {1, 0, 1, 1}, {0, 0, 2, 0}, {0, 1, 2, -1}, {0, 2, 3, -2}, {1, 2, 3, 1},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(VendorDealInventoryWidget::GetDealCellPriceCountModificator(each.base, each.index, each.count),
                  each.modifier)
            << each.base << " " << each.index << " of " << each.count;
    }
}

// More stacks than the template has cells: the ones that fit are drawn, and nothing reads past the cells.
TEST_F(VendorDealGridTest, MoreGoodsThanCellsShowTheOnesThatFit) {
    // Eight different kinds can't merge into shared stacks, so the basket is sure to have two more
    // than the six cells.
    for (const char* itemId : {"stick", "stone", "plank", "coal", "flour", "berries", "iron_ore", "nails"}) {
        basket->AddItemToInventory(New<Item>(itemId, 2));
    }
    ASSERT_EQ(basket->Data()->GetInventory().Count(), 8);
    Draw();
    ASSERT_EQ(grid->Cells().Count(), 6);
    EXPECT_EQ(grid->Cells()[5]->DisplayingItem()->id, basket->Data()->GetInventory()[5]->id);

    List<int> modifiers;
    grid->UpdatePrices({Unowned,
                        [&modifiers](Ref<Item>, int modifier) {
                            modifiers.Add(modifier);
                            return 7;
                        }},
                       1);
    // The price is asked once for each drawn cell, so the two stacks that didn't fit cause no
    // call.
    EXPECT_EQ(modifiers.Count(), 6);
    EXPECT_EQ(grid->Cells()[0]->PriceLabel()->GetSceneObject()->IsActiveSelf(), true);

    basket->Clear();
    // There is no Draw() here on purpose: clearing the basket alone must empty the cells by the
    // next step.
    Step();
    for (const Ref<UIItemCell>& cell : grid->Cells()) {
        EXPECT_FALSE(cell->DisplayingItem() && !cell->DisplayingItem()->IsEmpty());
        EXPECT_EQ(cell->GetSceneObject()->Name(), "UIItemCell (empty)");
    }
}

}  // namespace
}  // namespace hollowmere
