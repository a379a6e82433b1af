/*
 * Tests the record that lists an inventory and the bags in it as separate grids, and the widget
 * that shows a store by kind of goods. The fixture fills the pockets first and builds the grid
 * records from them afterwards, so the tests start from a finished list and then look up a bag,
 * move the selection or take a bag out. None of that needs a drawn widget; the last test makes its
 * own store and draws it, because there the cells themselves are checked.
 */
#include "game/definitions/GameBalance.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/ItemFilter.h"
#include "game/ui/windows/inventory/BagInventoryWidget.h"
#include "game/ui/windows/inventory/BigItemInventoryWidget.h"
#include "game/ui/windows/inventory/InventoryWidgetDataHelper.h"
#include "game/ui/windows/inventory/MultiInventoryWidget.h"
#include "support/game/WindowTest.h"

namespace hollowmere {
namespace {

class MultiInventoryTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        GameBalance::LoadGameBalance();
        pockets = Inventory::GetDefault();
        // The stick goes in first and takes slot 0, so the satchels land in slots 1 and 2. Bag()
        // and the grid positions used in the tests rest on this order.
        pockets->AddItemToInventory(New<Item>("stick", 4));
        for (int i = 0; i < 2; ++i) pockets->AddItemToInventory(New<Item>("satchel"));
        record = New<MultiInventoryWidgetData>(MultiInventoryWidgetMode::Default);
        record->AddRange(InventoryWidgetDataHelper::GetWidgetsDataForInventory(pockets, {}, {}, {}, {}, {}, {}, true,
                                                                               true, ItemRelatedWidgetState::Default,
                                                                               ItemRelatedWidgetState::Disabled));
    }

    Ref<Item> Bag(int index) const { return pockets->Data()->GetInventory()[index + 1]; }

    Ref<Inventory> pockets;
    Ref<MultiInventoryWidgetData> record;
};

TEST_F(MultiInventoryTest, ThePocketsComeFirstThenOneGridPerBagInSlotOrder) {
    ASSERT_EQ(record->inventoriesData.Count(), 3);
    EXPECT_FALSE(Is<BagInventoryWidgetData>(record->inventoriesData[0]));
    EXPECT_FALSE(record->inventoriesData[0]->headerData->inventory) << "the first grid's header is bare";
    for (int i = 0; i < 2; ++i) {
        // The pockets hold position 0, so bag i is at i + 1 in the list, the same shift that Bag()
        // applies to the slots.
        const Ref<BagInventoryWidgetData> bag = As<BagInventoryWidgetData>(record->inventoriesData[i + 1]);
        ASSERT_TRUE(bag);
        EXPECT_EQ(bag->inventory->Data(), Bag(i));
        EXPECT_EQ(bag->ParentInventory, pockets);
        EXPECT_EQ(bag->headerData->customHeaderId, "satchel");
        EXPECT_EQ(bag->currentWidgetState, ItemRelatedWidgetState::Disabled);
    }
    EXPECT_EQ(record->FindBagInventory(Bag(1)), record->inventoriesData[2]->inventory);
    EXPECT_FALSE(record->FindBagInventory(New<Item>("satchel"))) << "found by the object, not its kind";
}

TEST_F(MultiInventoryTest, TheSelectionFallsBackToTheFirstGridAndReportsOnlyChanges) {
    int changes = 0;
    record->OnSelectedWidgetChanged = {Unowned, [&changes] { ++changes; }};
    EXPECT_EQ(record->SelectedWidgetData(), record->inventoriesData[0]);
    record->SetSelectedWidgetData(record->inventoriesData[1]);
    record->SetSelectedWidgetData(record->inventoriesData[1]);
    // Two calls with the same grid count once, and reading the fallback selection before them
    // counted nothing.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(record->SelectedWidgetData(), record->inventoriesData[1]);
    EXPECT_FALSE(New<MultiInventoryWidgetData>(MultiInventoryWidgetMode::Default)->SelectedWidgetData());
}

TEST_F(MultiInventoryTest, ARemovedBagIsAnnouncedWhileItsRecordIsStillListed) {
    int announced = -1;
    // The count is taken inside the callback: 3 there and 2 after the call prove that the record
    // leaves the list only once listeners have run, so they can still look it up by the announced
    // index.
    int countWhenAnnounced = 0;
    record->OnInventoryRemoved = {Unowned, [&](int index) {
                                      announced = index;
                                      countWhenAnnounced = record->inventoriesData.Count();
                                  }};
    record->OnBagRemoved(Bag(1));
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(countWhenAnnounced, 3);
    EXPECT_EQ(record->inventoriesData.Count(), 2);

    // Set back to -1, or the 2 left from the first removal would hide whether the second call
    // announced anything.
    announced = -1;
    record->OnBagRemoved(New<Item>("satchel"));
    EXPECT_EQ(announced, -1) << "a bag without a grid changes nothing";
}

TEST_F(MultiInventoryTest, AStoreOfBigKindsShowsOneCellPerListedKindWithItsTotal) {
    const Ref<WhiteListItemFilter> whiteList = New<WhiteListItemFilter>();
    // The listed kinds decide the cells, in this order: wood comes first, and stone gets a cell
    // although none is ever put in.
    whiteList->itemsIds = {"wood", "stone"};
    const Ref<Inventory> store = Inventory::Create(6, false, whiteList);
    for (int i = 0; i < 3; ++i) store->AddItemToInventory(New<Item>("wood"));
    ASSERT_TRUE(BigItemInventoryWidget::IsForInventory(store));
    EXPECT_FALSE(BigItemInventoryWidget::IsForInventory(pockets));

    const Ref<BigItemInventoryWidget> grid =
        AddToRoot("{extends: inventory/big_item_grid}")->GetComponent<BigItemInventoryWidget>();
    grid->Init();
    grid->Draw(New<InventoryWidgetData>(
        store, New<InventoryHeaderWidgetData>(store, "comm-header_2-type_icon-simple_chest"), nullptr, nullptr, nullptr,
        nullptr, nullptr, nullptr, nullptr, ItemRelatedWidgetState::Default, nullptr));
    // The template may hold more cells than are needed, so only the active ones are counted.
    List<Ref<UIItemCell>> shown;
    for (const Ref<UIItemCell>& cell : grid->Cells()) {
        if (cell->GetSceneObject()->IsActiveSelf()) shown.Add(cell);
    }
    ASSERT_EQ(shown.Count(), 2) << "one cell per listed kind, none for the six slots";
    EXPECT_EQ(shown[0]->DisplayingItem()->id, "wood");
    EXPECT_EQ(shown[0]->DisplayingItem()->Count(), 3) << "three logs in three slots, one cell";
    EXPECT_EQ(shown[1]->WidgetState(), ItemRelatedWidgetState::Disabled) << "no stone stored";
}

}  // namespace
}  // namespace hollowmere
