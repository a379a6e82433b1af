#include <gmock/gmock.h>

#include "engine/input/KeyCode.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/VendorDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/localization/MireLoc.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/town/TownSystem.h"
#include "game/town/VendorSystem.h"
#include "game/ui/hud/UINotificator.h"
#include "game/ui/hud/notifications/UITextNotifications.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/Localized.h"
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

    void WalkToThePalette() {
        PlacePlayer("RuinedTemple", {9.6f, 0, 8.2f}, "outdoor");
        RunFor(0.3f);
        WalkUpTo(ViewOf("town_palette"));
    }

    void PressTheKey() {
        PressKey(KeyCode::E);
        RunFor(0.3f);
    }

    void PutOnThePalette(const Ref<Item>& goods) {
        Keeper()->AddOverheadItem(goods);
        WalkToThePalette();
        PressTheKey();
    }

    // Whether a notice on screen says that; the notices shown go to the log, for a failure.
    static bool TheCornerTells(const std::string& text) {
        return UINotificator::Instance()->DisplayingItems().Any([&](const Ref<UIBaseNotification>& shown) {
            const Ref<UISimpleTextWithIconNotification> told = As<UISimpleTextWithIconNotification>(shown);
            if (told) Log::Message(Format("[Notice] {}", told->Text()));
            return told && told->Text() == text;
        });
    }

    static int InThePockets(std::string_view itemId) {
        return Keeper()->GetInventory()->Data()->GetTotalCountInInventory(itemId);
    }

    // As the keeper holds them: what is carried on the shoulder one piece a walk, the rest in his pockets at once.
    void BringTheGoods(const Ref<VendorOrderDef>& order) {
        const Ref<ItemDef> goods = GameBalance::Me()->GetData<ItemDef>(order->itemId);
        ASSERT_TRUE(goods);
        if (goods->itemSize == ItemSize::Big) {
            for (int i = 0; i < order->count; ++i) PutOnThePalette(New<Item>(order->itemId, 1));
            return;
        }
        ASSERT_TRUE(Keeper()->GetInventory()->AddItemToInventory(New<Item>(order->itemId, order->count)));
        WalkToThePalette();
        EXPECT_THAT(HintOver(ViewOf("town_palette")),
                    testing::HasSubstr(MireLoc::L("hint_hand_in_order", order->count, goods->GetHeader())));
        PressTheKey();
        EXPECT_EQ(InThePockets(order->itemId), 0);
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

// A log that no order wants lies on the palette where the keeper sees it, and he may take it back before the day's end;
// one that an order wants is gone to it, and he is told so.
TEST_F(TownWarehousePlayTest, TheKeeperSeesWhereTheLogHeSetDownWentAndTakesBackWhatStillLies) {
    WalkToThePalette();
    const Ref<Wgo> palette = ViewOf("town_palette");
    const Ref<WorldZoneData> warehouse = MainGame::GetWorldData()->GetWorldZoneDataById("warehouse");
    ASSERT_TRUE(palette && warehouse);
    EXPECT_FALSE(ShowsPicture(palette, "town_palette_logs"));
    EXPECT_EQ(HintOver(palette), MireLoc::L("hint_palette_takes_orders"));

    PutOnThePalette(New<Item>("wood", 1));
    ASSERT_EQ(warehouse->CountItemsOnTownPalettes("wood"), 1);
    EXPECT_TRUE(TheCornerTells(MireLoc::L("notice_palette_waits", Localized("town_palette"), 1,
                                          palette->Data()->GetInventory()->Data()->InventorySize())));
    EXPECT_TRUE(ShowsPicture(palette, "town_palette_logs"));
    EXPECT_FALSE(ShowsPicture(palette, "town_palette_goods"));
    Screenshot("palette-with-a-log");

    // Free-handed, the key takes it back onto his shoulder.
    EXPECT_THAT(HintOver(palette), testing::HasSubstr(Localized("hint_take_back")));
    PressTheKey();
    ASSERT_TRUE(Keeper()->HasOverheadItem());
    EXPECT_EQ(Keeper()->OverheadItem()->id, "wood");
    EXPECT_EQ(warehouse->CountItemsOnTownPalettes("wood"), 0);
    EXPECT_FALSE(ShowsPicture(palette, "town_palette_logs"));
    EXPECT_THAT(HintOver(palette), testing::HasSubstr(Localized("hint_put")));

    // Other goods lie there as sacks, and go back into the pockets.
    Keeper()->RemoveOverheadItem();
    ASSERT_TRUE(palette->Data()->GetInventory()->AddItemToInventory(New<Item>("plank", 3)));
    Step(2);
    EXPECT_TRUE(ShowsPicture(palette, "town_palette_goods"));
    WalkToThePalette();
    PressTheKey();
    EXPECT_EQ(InThePockets("plank"), 3);
    EXPECT_FALSE(ShowsPicture(palette, "town_palette_goods"));
    EXPECT_EQ(HintOver(palette), MireLoc::L("hint_palette_takes_orders"));

    // A log that the slotted order wants goes to it at once.
    const Ref<VendorOrderData> logs = Order("logs_for_the_hearths");
    ASSERT_TRUE(logs);
    Slot(logs);
    PutOnThePalette(New<Item>("wood", 1));
    EXPECT_TRUE(TheCornerTells(
        MireLoc::L("notice_palette_order_took", GameBalance::Me()->GetData<ItemDef>("wood")->GetHeader())));
}

TEST_F(TownWarehousePlayTest, EveryOrderOfTheVillageIsHandedInAtThePaletteWithTheKeyAsItsGoodsAreHeld) {
    int orders = 0;
    for (const Ref<Vendor>& vendor : Vendors()->vendors) {
        for (const Ref<VendorOrderData>& order : vendor->Orders()) {
            SCOPED_TRACE(order->id);
            Slot(order);
            BringTheGoods(order->Definition());
            EXPECT_EQ(order->state, VendorOrderState::Finished);
            ++orders;
        }
    }
    EXPECT_GE(orders, 6) << "the shipped village posts orders of every kind of goods";

    // Goods that no open order wants stay in the pockets; the palette offers nothing for them and says what it takes.
    ASSERT_TRUE(Keeper()->GetInventory()->AddItemToInventory(New<Item>("plank", 5)));
    WalkToThePalette();
    EXPECT_EQ(HintOver(ViewOf("town_palette")), MireLoc::L("hint_palette_takes_orders"));
    Screenshot("palette-no-order-hint");
    PressTheKey();
    EXPECT_EQ(InThePockets("plank"), 5);
}

// The crates under the orders' tally are where a new player carries what the tally counts: walked up to by the keys
// with a log on his shoulder, they offer to take it and the slotted order counts it, as the palettes do.
TEST_F(TownWarehousePlayTest, TheCratesUnderTheTallyTakeTheCarriedLogThatTheSlottedOrderWants) {
    const Ref<VendorOrderData> logs = Order("logs_for_the_hearths");
    const Ref<WorldZoneData> warehouse = MainGame::GetWorldData()->GetWorldZoneDataById("warehouse");
    ASSERT_TRUE(logs && warehouse);
    Slot(logs);
    PlacePlayer("RuinedTemple", {11, 0, 8.6f}, "outdoor");
    RunFor(0.3f);
    const Ref<Wgo> crates = ViewOf("crates_big");
    ASSERT_TRUE(crates);

    Keeper()->AddOverheadItem(New<Item>("wood", 1));
    WalkUpTo(crates);
    EXPECT_THAT(HintOver(crates), testing::HasSubstr(Localized("hint_put")));
    EXPECT_EQ(HintOverTheKeeper(), "") << "the crates answer the key, so it does not offer to put the log down";
    Screenshot("crates-take-the-log");
    const int onTheGround = DroppedCount("wood");
    PressTheKey();
    EXPECT_FALSE(Keeper()->HasOverheadItem());
    EXPECT_EQ(DroppedCount("wood"), onTheGround) << "nothing lies on the ground";
    EXPECT_EQ(warehouse->CountItemsOnTownPalettes("wood") + logs->count, 1) << "the order's tally counts it";

    // With empty hands they say what they take.
    Step(2);
    EXPECT_EQ(HintOver(crates), MireLoc::L("hint_palette_takes_orders"));
}

}  // namespace
}  // namespace hollowmere
