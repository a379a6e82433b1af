#include "engine/input/KeyCode.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/town/TownSystem.h"
#include "game/town/VendorSystem.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

class TownWarehousePlayTest : public YardPlayTest {
protected:
    static Ref<VendorSystem> Vendors() { return MainGame::Instance()->GetGameSave()->vendorSystem; }
    static Ref<PlayerData> Keeper() { return MainGame::GetPlayerData(); }

    static Ref<VendorOrderData> Order(std::string_view orderId) {
        for (const Ref<VendorOrderData>& order : Vendors()->GetVendor("village")->Orders()) {
            if (order->id == orderId) return order;
        }
        return nullptr;
    }

    // As picking it on the orders board does.
    static void Slot(const Ref<VendorOrderData>& order) { Vendors()->currentOrders[0] = order->Guid(); }

    void PutOnThePalette(const Ref<Item>& goods) {
        Keeper()->AddOverheadItem(goods);
        PlacePlayer("RuinedTemple", {9.6f, 0, 8.2f}, "outdoor");
        RunFor(0.3f);
        WalkUpTo(ViewOf("town_palette"));
        PressKey(KeyCode::E);
        RunFor(0.3f);
    }
};

TEST_F(TownWarehousePlayTest, GoodsOnTheWarehousePaletteFillTheSlottedOrderAndTheRestIsPaidAtTheBoard) {
    const Ref<WorldData> world = MainGame::GetWorldData();
    const Ref<WorldZoneData> warehouse = world->GetWorldZoneDataById("warehouse");
    ASSERT_TRUE(warehouse);
    ASSERT_TRUE(world->GetWorldZoneDataById("warehouse_cellar"));
    const Ref<VendorOrderData> logs = Order("logs_for_the_hearths");
    ASSERT_TRUE(logs);
    Slot(logs);

    for (int i = 0; i < 3; ++i) PutOnThePalette(New<Item>("wood", 1));
    EXPECT_FALSE(Keeper()->HasOverheadItem());
    EXPECT_EQ(logs->state, VendorOrderState::Finished) << "the third log fills the order";
    EXPECT_EQ(warehouse->CountItemsOnTownPalettes("wood"), 0) << "the order took them";
    Screenshot("town-warehouse");

    // What nobody ordered is bought when the day ends, and the board holds the money.
    PutOnThePalette(New<Item>("wood", 1));
    EXPECT_EQ(warehouse->CountItemsOnTownPalettes("wood"), 1);
    MainGame::Instance()->GetGameSave()->townSystem->ClearTownPalettes();
    EXPECT_EQ(warehouse->CountItemsOnTownPalettes("wood"), 0);
    const Ref<WgoData> board = world->GetWgoData(TownSystem::CHALK_BOARD_ID);
    const int earned = board->GetGameResInt("money");
    EXPECT_GT(earned, 0);

    const int money = Keeper()->GetResInt("money");
    WalkUpTo(ViewOf("town_chalk_board"));
    PressKey(KeyCode::E);
    RunFor(0.3f);
    EXPECT_EQ(Keeper()->GetResInt("money"), money + earned);
    EXPECT_EQ(board->GetGameResInt("money"), 0);
}

}  // namespace
}  // namespace hollowmere
