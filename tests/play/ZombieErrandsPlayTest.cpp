#include "game/conveyors/ConveyorPickupOrder.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/GameSceneManager.h"
#include "game/gameflow/MainGame.h"
#include "game/items/drops/DropData.h"
#include "game/navigation/graphs/WgoTeleportData.h"
#include "game/saves/SaveSlotData.h"
#include "game/saves/SaveSystem.h"
#include "game/world/data/GameSceneData.h"
#include "support/game/ZombieYardPlayTest.h"

namespace hollowmere {
namespace {

// Zombies in the middle of an errand: while the keeper is away, across Save and Continue, and when he picks them up.
class ZombieErrandsPlayTest : public ZombieYardPlayTest {
protected:
    static constexpr std::string_view YARD_SCENE = "RuinedTemple";
    static constexpr std::string_view PORTER_POST = "porter_station_carrier";
    static constexpr std::string_view STOREHOUSE_CHEST = "storehouse_chest";

    // Saves as the game does, goes back to the menu and continues from the slot.
    bool SaveAndContinue() {
        SaveSystem::Save(MainGame::Instance()->saveSlotData, MainGame::Instance()->gameSave);
        ReturnToMenu();
        Ref<GameSave> loaded;
        SaveSystem::Load(SaveSystem::GetLastSaveSlot(), {Unowned, [&](Ref<GameSave> save) { loaded = save; }});
        if (!loaded) return false;
        ContinueGame(SaveSystem::GetLastSaveSlot(), loaded);
        player = MainGame::GetPlayerController();
        RunFor(0.5f);
        return true;
    }

    static bool IsOnItsWay(const Ref<ZombieWgoData>& porter) {
        return porter->GetGameResInt("is_moving_to_target_world_zone") == 1;
    }
    static bool IsHome(const Ref<ZombieWgoData>& porter) {
        return porter->GetGameResInt("is_staying_at_porter_station") == 1;
    }

    // Every plank of the yard's storages and of the storehouse.
    static int PlanksOnBothEnds() {
        return HeldInZone(Record(PORTER_POST), "plank") + Held(Record(STOREHOUSE_CHEST), "plank");
    }

    // A porter on the yard's post with the planks ticked, caught as it sets out with them.
    Ref<ZombieWgoData> SendPorterOutWithPlanks() {
        Record("chest")->GetInventory()->AddItemToInventory(New<Item>("plank", 6));
        const Ref<ZombieWgoData> porter = CarryNewZombie();
        if (!StandAt(PORTER_POST)) return {};
        PressInteraction();
        Record(PORTER_POST)->SetGameRes("plank", 1);
        for (int second = 0; second < 30 && !IsOnItsWay(porter); ++second) RunFor(1);
        return porter;
    }

    void RunUntilHome(const Ref<ZombieWgoData>& porter) {
        for (int second = 0; second < 180 && !IsHome(porter); ++second) RunFor(1);
    }

    // The porter has carried every plank of the yard over and stands at its post again.
    static void ExpectErrandDone(const Ref<ZombieWgoData>& porter, int planks) {
        EXPECT_TRUE(IsHome(porter)) << "it came back to its post";
        EXPECT_LT(Vector3::Distance(porter->Position(), Record(PORTER_POST)->Position()), 1.5f);
        EXPECT_EQ(Held(Record(STOREHOUSE_CHEST), "plank"), planks) << "every plank reached the storehouse once";
        EXPECT_EQ(HeldInZone(Record(PORTER_POST), "plank"), 0);
    }

    // Steps up to the zombie as it walks until the keeper's interaction picks it, and takes it with the key.
    bool PickUp(const Ref<ZombieWgoData>& zombie) {
        const Vector3 sides[] = {{0, 0, -0.7f}, {0.7f, 0, 0}, {-0.7f, 0, 0}, {0, 0, 0.7f}};
        for (int attempt = 0; attempt < 40; ++attempt) {
            player->SetPosition(zombie->Position() + sides[attempt % 4], true, true);
            Step(3);
            const Ref<Wgo> view = GameScene::GetWgoViewGlobal(zombie->UniqueId());
            if (view && player->GetPlayerInteractionComponent()->WgoUnderInteraction() == view) {
                PressInteraction();
                return true;
            }
        }
        return false;
    }

    static int DroppedInYard(std::string_view itemId) {
        const Ref<GameSceneData> scene = MainGame::GetWorldData()->GetGameSceneDataById(YARD_SCENE);
        int total = 0;
        for (const List<Ref<DropData>>* drops : {&scene->droppedItems, &scene->queuedDrops}) {
            for (const Ref<DropData>& drop : *drops) {
                if (drop->GetItem() && drop->GetItem()->id == itemId) total += drop->GetItem()->Count();
            }
        }
        return total;
    }
};

TEST_F(ZombieErrandsPlayTest, APorterGoesOnWithItsErrandWhileTheKeeperIsAwayAndTheYardIsNotLoaded) {
    const int planks = PlanksOnBothEnds() + 6;
    const Ref<ZombieWgoData> porter = SendPorterOutWithPlanks();
    ASSERT_TRUE(porter && IsOnItsWay(porter));

    // The yard never unloads behind a door, so it is unloaded here once the keeper is in the prison.
    ASSERT_TRUE(PlayerController::Teleport(New<WgoTeleportData>("prison_door")));
    RunUntil([&] { return player->CurrentGameScene() && player->CurrentGameScene()->Id() == "Prison"; }, 30);
    bool unloaded = false;
    GameSceneManager::Instance()->UnloadScene(std::string(YARD_SCENE), {Unowned, [&] { unloaded = true; }});
    RunUntil([&] { return unloaded; }, 30);
    ASSERT_FALSE(GameSceneManager::Instance()->LoadedGameSceneIds().Contains(std::string(YARD_SCENE)));
    EXPECT_FALSE(GameScene::GetWgoViewGlobal(porter->UniqueId())) << "the porter has no view while it walks";

    RunUntilHome(porter);
    ExpectErrandDone(porter, planks);
}

TEST_F(ZombieErrandsPlayTest, APorterSavedOnItsWayGoesOnFromWhereItWasAfterContinue) {
    const int planks = PlanksOnBothEnds() + 6;
    const Ref<ZombieWgoData> sent = SendPorterOutWithPlanks();
    ASSERT_TRUE(sent && IsOnItsWay(sent));
    RunFor(2);
    const SGuid id = sent->UniqueId();
    const Vector3 where = sent->Position();

    ASSERT_TRUE(SaveAndContinue());
    const Ref<ZombieWgoData> porter = MainGame::GetZombieSystemData()->GetZombie(id);
    ASSERT_TRUE(porter);
    ASSERT_EQ(porter->GetZombieType(), ZombieType::Porter);
    EXPECT_TRUE(IsOnItsWay(porter));
    EXPECT_LT(Vector3::Distance(porter->Position(), where), 2.0f) << "it goes on from where it was saved";

    RunUntilHome(porter);
    ExpectErrandDone(porter, planks);
}

// The belt chest stands in for a station cell, as the starter world has none.
TEST_F(ZombieErrandsPlayTest, ATransporterPickedUpWithItsLoadDropsItAndReleasesItsOrder) {
    const Ref<WgoData> station = Record("conveyor_transporter_station");
    const Ref<WgoData> cell = Record("conveyor_chest");
    const Ref<WgoData> store = Record("conveyor_storage_chest");
    ASSERT_TRUE(station && cell && store);
    CarryNewZombie();
    ASSERT_TRUE(StandAt("conveyor_transporter_station"));
    PressInteraction();
    const Ref<ZombieWgoData> transporter = As<ZombieWgoData>(station->Worker());
    ASSERT_TRUE(transporter);
    const int planks = Held(store, "plank") + Held(cell, "plank") + DroppedInYard("plank") + 4;
    cell->GetInventory()->AddItemToInventory(New<Item>("plank", 4));
    const Ref<ConveyorPickupOrder> order = New<ConveyorPickupOrder>(cell->UniqueId(), New<Item>("plank", 4));
    cell->GetWorldZoneData()->PlaceNewOrder(order);
    const auto isCarrying = [&] {
        const Ref<Item> carried = transporter->ConveyorTransporterPortableItem();
        return carried && carried->id == "plank" && !carried->IsEmpty();
    };
    for (int frame = 0; frame < 60 * 60 && !isCarrying(); ++frame) Step();
    ASSERT_TRUE(isCarrying());
    // Away from the chest, so that the keeper reaches the zombie and not the chest.
    const auto awayFromTheCell = [&] { return Vector3::Distance(transporter->Position(), cell->Position()) > 2; };
    for (int frame = 0; frame < 60 * 20 && isCarrying() && !awayFromTheCell(); ++frame) Step();
    ASSERT_TRUE(isCarrying() && awayFromTheCell());

    ASSERT_TRUE(PickUp(transporter));
    EXPECT_EQ(transporter->GetZombieType(), ZombieType::Free);
    EXPECT_FALSE(station->Worker());
    EXPECT_FALSE(isCarrying());
    EXPECT_GE(DroppedInYard("plank"), 1) << "the load lies on the ground";
    EXPECT_EQ(Held(store, "plank") + Held(cell, "plank") + DroppedInYard("plank"), planks)
        << "no plank is lost or counted twice";
    if (const Ref<OrderBase> left = cell->GetWorldZoneData()->FindOrder(order->UniqueId()))
        EXPECT_FALSE(left->IsClaimed()) << "the order is free for the next transporter";
}

}  // namespace
}  // namespace hollowmere
