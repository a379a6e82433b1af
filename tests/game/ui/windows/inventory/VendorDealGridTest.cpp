#include "engine/ui/text/TextLabel.h"
#include "game/definitions/GameBalance.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/town/Trading.h"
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

// A cell shows what its whole stack adds to the deal, each piece priced one step farther along the stock than the
// last, and the stacks of one id go on from where the earlier ones stopped: bought pieces count up from the base,
// sold ones down. Here a piece costs 10 plus the step it is priced at.
TEST_F(VendorDealGridTest, EachCellShowsItsWholeStacksPriceAlongTheStock) {
    for (const auto& [itemId, count] : {std::pair{"plank", 3}, {"stone", 1}, {"plank", 2}}) {
        basket->Data()->GetInventory().Add(New<Item>(itemId, count));
    }
    Draw();
    const ItemPriceDelegate tenPlusStep = {Unowned, [](Ref<Item>, int step) { return 10 + step; }};
    const struct {
        int base;
        int plank, stone, morePlank;
    } cases[] = {{1, 11 + 12 + 13, 11, 14 + 15}, {0, 10 + 9 + 8, 10, 7 + 6}};
    for (const auto& each : cases) {
        grid->UpdatePrices(tenPlusStep, each.base);
        const int expected[] = {each.plank, each.stone, each.morePlank};
        for (int index = 0; index < 3; ++index) {
            const Ref<TextLabel> price = grid->Cells()[index]->PriceLabel();
            ASSERT_TRUE(price) << index;
            const int pieces = grid->Cells()[index]->DisplayingItem()->Count();
            EXPECT_EQ(price->Text(), VendorDealInventoryWidget::ShownStackPrice(expected[index], pieces))
                << each.base << " " << index;
        }
        EXPECT_EQ(grid->Cells()[1]->PriceLabel()->Text(), Trading::FormatMoney(each.stone, false, "\n"));
        EXPECT_EQ(grid->Cells()[0]->PriceLabel()->Text().rfind("all\n", 0), 0u) << "a stack's price says it is for all";
        EXPECT_FALSE(grid->Cells()[3]->PriceLabel() &&
                     grid->Cells()[3]->PriceLabel()->GetSceneObject()->IsActiveSelf());
    }
}

// More stacks than the template has cells: the ones that fit are drawn, and nothing reads past the cells.
TEST_F(VendorDealGridTest, MoreGoodsThanCellsShowTheOnesThatFit) {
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
    EXPECT_EQ(modifiers.Count(), 6 * 2) << "the two pieces of each drawn cell, none of the two stacks left out";
    EXPECT_EQ(grid->Cells()[0]->PriceLabel()->GetSceneObject()->IsActiveSelf(), true);

    basket->Clear();
    Step();
    for (const Ref<UIItemCell>& cell : grid->Cells()) {
        EXPECT_FALSE(cell->DisplayingItem() && !cell->DisplayingItem()->IsEmpty());
        EXPECT_EQ(cell->GetSceneObject()->Name(), "UIItemCell (empty)");
    }
}

}  // namespace
}  // namespace hollowmere
