/*
 * Covers the orders that are filled with goods lying on the town's palettes, and the money they
 * bring in. Each test stocks palettes, slots an order and runs the vendor system or the town
 * system, then compares the planks that are left with the state of the order. The proceeds are
 * read from the chalk board's money and are reckoned at the item's base price.
 */
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/saves/GameSave.h"
#include "game/town/TownSystem.h"
#include "game/town/VendorSystem.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "support/game/WorldDataTest.h"

namespace hollowmere {
namespace {

constexpr std::string_view ROWS = R"(
constDefs: [{id: day_pride, intValue: 1}]
itemDefs: [{id: empty}, {id: inventory}, {id: plank, stackCount: 50, basePrice: 3}]
wgoDefs: [{id: town_palette, interactionType: TownPalette, inventorySize: 4}, {id: town_chalk_board}]
vendorOrderDefs:
  - {id: roof, itemId: plank, count: 6}
  - {id: chapel, itemId: plank, count: 4, isUrgent: true}
worldZoneDefs: [{id: warehouse}, {id: warehouse_cellar}]
)";

// Two zones that do not touch, reaching from x 0 to 10 and from 20 to 30. Palettes at x 2 and x 22
// therefore lie in different zones, and goods from both must count.
constexpr std::string_view WAREHOUSE = R"(
{id: Home, worldZones: [{id: warehouse, wholeZoneRect: [0, 0, 10, 10]},
                        {id: warehouse_cellar, wholeZoneRect: [20, 0, 10, 10]}]}
)";

class VendorOrdersTest : public WorldDataTest {
protected:
    void SetUp() override {
        StartWorld(ROWS, WAREHOUSE);
        chalkBoard = Home()->AddWgoData("town_chalk_board", {5, 0, 8});
        vendors = game->GetGameSave()->vendorSystem;
        // A bare vendor whose only part in these tests is to hold the orders that Slotted adds.
        vendors->vendors.Add(New<Vendor>());
    }

    void TearDown() override {
        MainGame::SetInstance(nullptr);
        WorldDataTest::TearDown();
    }

    Ref<WgoData> Palette(Vector3 position, int planks) {
        const Ref<WgoData> palette = Home()->AddWgoData("town_palette", position);
        if (planks > 0) palette->GetInventory()->AddItemToInventory(New<Item>("plank", planks));
        return palette;
    }

    // Puts an order in both places it is needed: the vendor's list holds the order itself, and
    // currentOrders refers to it by guid. The guid must therefore be set before it is added there.
    Ref<VendorOrderData> Slotted(std::string orderId) {
        const Ref<VendorOrderData> order = New<VendorOrderData>();
        order->Construct(std::move(orderId));
        order->guid = SGuid::NewGuid();
        vendors->vendors[0]->orders.Add(order);
        vendors->currentOrders.Add(order->guid);
        return order;
    }

    static int Planks(const Ref<WgoData>& palette) {
        return palette->GetInventory()->Data()->GetTotalCountInInventory("plank");
    }

    Ref<WgoData> chalkBoard;
    Ref<VendorSystem> vendors;
};

// The roof needs six planks. The first 2 + 2 are taken at once, and count keeps how many were
// delivered, not how many are wanted.
TEST_F(VendorOrdersTest, AnOrderTakesWhatThePalettesHoldAndIsSoldOnceItIsFull) {
    const Ref<WgoData> upstairs = Palette({2, 0, 2}, 2);
    const Ref<WgoData> cellar = Palette({22, 0, 2}, 2);
    const Ref<VendorOrderData> roof = Slotted("roof");

    vendors->TryResolveOrders();
    EXPECT_EQ(roof->count, 4);
    EXPECT_EQ(roof->state, VendorOrderState::Default);
    EXPECT_EQ(Planks(upstairs) + Planks(cellar), 0);

    // Only the two missing planks are taken from these five, so three stay behind, while the
    // payment covers all six.
    cellar->GetInventory()->AddItemToInventory(New<Item>("plank", 5));
    vendors->TryResolveOrders();
    EXPECT_EQ(roof->state, VendorOrderState::Finished);
    EXPECT_TRUE(roof->isFinishedOnce);
    EXPECT_EQ(Planks(cellar), 3);
    EXPECT_EQ(chalkBoard->GetGameResInt("money"), 6 * 3);
}

// The chapel is urgent and needs four planks. An urgent order takes nothing in part, so the three
// on the palette stay where they are.
TEST_F(VendorOrdersTest, AnUrgentOrderWaitsUntilItCanBeFilledAtOnce) {
    const Ref<WgoData> palette = Palette({2, 0, 2}, 3);
    const Ref<VendorOrderData> chapel = Slotted("chapel");

    vendors->TryResolveOrders();
    EXPECT_EQ(Planks(palette), 3);
    EXPECT_EQ(chapel->state, VendorOrderState::Default);

    palette->GetInventory()->AddItemToInventory(New<Item>("plank", 1));
    // The end of a day resolves the orders as well, so no separate call is needed once the fourth
    // plank is there.
    vendors->UpdateSystemAtTheEndOfDay(3);
    EXPECT_EQ(Planks(palette), 0);
    EXPECT_EQ(chapel->state, VendorOrderState::Finished);
    EXPECT_EQ(chalkBoard->GetGameResInt("money"), 4 * 3);
}

TEST_F(VendorOrdersTest, ClearingThePalettesFillsTheOrdersFirstAndSellsTheRest) {
    const Ref<WgoData> upstairs = Palette({2, 0, 2}, 8);
    const Ref<WgoData> cellar = Palette({22, 0, 2}, 1);
    const Ref<VendorOrderData> roof = Slotted("roof");

    // Of the nine planks on both palettes, six go to the roof and the other three are sold without
    // an order.
    game->GetGameSave()->townSystem->ClearTownPalettes();

    EXPECT_EQ(roof->state, VendorOrderState::Finished);
    EXPECT_EQ(Planks(upstairs) + Planks(cellar), 0);
    // The order's six planks and the three left over, at the base price of 3.
    EXPECT_EQ(chalkBoard->GetGameResInt("money"), 6 * 3 + 3 * 3);
}

// A threshold counts as reached at its exact value: 39 gives two slots and 40 gives three. A
// quality below zero opens none, and nothing above 100 adds a sixth.
TEST_F(VendorOrdersTest, SlotsOpenWithTheQualityAndOnlyFiveCount) {
    const struct {
        int quality, slots;
    } cases[] = {{-1, 0}, {0, 2}, {39, 2}, {40, 3}, {59, 3}, {60, 4}, {99, 4}, {100, 5}, {500, 5}};
    for (const auto& each : cases) {
        EXPECT_EQ(VendorSystem::GetOrderSlotCountForQuality(each.quality), each.slots) << each.quality;
    }
    // Slots are numbered from zero, so 2 is the third slot, which opens at 40. Number 5 lies past
    // the last slot and gives 0.
    EXPECT_EQ(VendorSystem::GetSlotQualityRequirement(2), 40);
    EXPECT_EQ(VendorSystem::GetSlotQualityRequirement(5), 0);
    // Empty guids count as slots too, but seven of them still yield no more than five.
    for (int slot = 0; slot < 7; ++slot) vendors->currentOrders.Add(SGuid::Empty());
    EXPECT_EQ(vendors->GetUnlockedOrderSlotCount(), 5);
}

}  // namespace
}  // namespace hollowmere
