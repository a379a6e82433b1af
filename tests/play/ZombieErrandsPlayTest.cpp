#include "game/gameflow/GameScene.h"
#include "game/gameflow/GameSceneManager.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/graphs/WgoTeleportData.h"
#include "game/saves/SaveSlotData.h"
#include "game/saves/SaveSystem.h"
#include "support/game/ZombieYardPlayTest.h"

namespace hollowmere {
namespace {

// Zombies in the middle of an errand: while the keeper is away and across Save and Continue.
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

}  // namespace
}  // namespace hollowmere
