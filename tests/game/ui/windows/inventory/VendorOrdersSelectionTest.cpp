/*
 * Checks which vendors the orders selection window's data lists. SetUp starts a world from ROWS,
 * adds a vendor for each of the four ids and unlocks three of them for orders. The test then
 * builds the window's data and reads the list its constructor has filled, so no window is opened.
 */
#include "game/gameflow/MainGame.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/saves/GameSave.h"
#include "game/town/VendorSystem.h"
#include "game/ui/windows/inventory/UIVendorOrdersSelectionWindow.h"
#include "support/game/WorldDataTest.h"

namespace hollowmere {
namespace {

// Every vendor but village fails exactly one condition: pedlar is no town vendor, quiet_house has
// two tiers without orders, and far_farm is left locked by SetUp. A filter that went missing would
// therefore make the list longer than one.
constexpr std::string_view ROWS = R"(
itemDefs: [{id: empty}, {id: inventory}, {id: plank, stackCount: 50, basePrice: 3}]
vendorOrderDefs: [{id: roof, itemId: plank, count: 6}]
vendorDefs:
  - {id: village, townVendor: true, tierDataList: [{}, {orders: [roof]}]}
  - {id: pedlar, tierDataList: [{orders: [roof]}]}
  - {id: quiet_house, townVendor: true, tierDataList: [{}, {}]}
  - {id: far_farm, townVendor: true, tierDataList: [{orders: [roof]}]}
)";

class VendorOrdersSelectionTest : public WorldDataTest {
protected:
    void SetUp() override {
        StartWorld(ROWS, "{id: Home}");
        const Ref<GameSave> save = game->GetGameSave();
        for (const char* id : {"village", "pedlar", "quiet_house", "far_farm"}) {
            const Ref<Vendor> vendor = New<Vendor>();
            vendor->Construct(id, 0);
            save->vendorSystem->vendors.Add(vendor);
        }
        for (const char* id : {"village", "pedlar", "quiet_house"}) save->knowledgeSystem->UnlockVendorForOrders(id);
    }

    void TearDown() override {
        MainGame::SetInstance(nullptr);
        WorldDataTest::TearDown();
    }
};

// Only town vendors that are open for orders and post any in some tier are listed.
TEST_F(VendorOrdersSelectionTest, TheListsHoldTheTownVendorsOpenForOrdersThatPostAny) {
    const UIVendorOrdersSelectionWindowData record({}, false);
    ASSERT_EQ(record.VendorsToDraw.Count(), 1);
    EXPECT_EQ(record.VendorsToDraw[0]->id, "village") << "orders of a later tier count too";
    // Missing tier data counts as having no orders.
    EXPECT_FALSE(UIVendorOrdersSelectionWindowData::HasOrdersInTierData(nullptr));
}

}  // namespace
}  // namespace hollowmere
