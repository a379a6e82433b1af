/*
 * Play tests that interrupt a zombie's errand and check that it still ends with the right item
 * counts. The helpers of ZombieErrandsPlayTest stock the yard, post a fresh zombie and step the
 * game until it is mid-errand; the tests then unload the scene, save and continue, or take the
 * zombie off its job. Expected totals are worked out before the test adds its own items, so a lost
 * or doubled item shows up as a wrong sum. Zombies are found again by id after Continue, while
 * stations and chests are looked up by name through Record. ZombieSiteErrandsPlayTest runs the
 * same save check over a table of work sites.
 */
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
    // The scene whose drops DroppedInYard counts, and the one the first test unloads under the
    // walking porter.
    static constexpr std::string_view YARD_SCENE = "RuinedTemple";
    static constexpr std::string_view PORTER_POST = "porter_station_carrier";
    static constexpr std::string_view STOREHOUSE_CHEST = "storehouse_chest";
    static constexpr std::string_view BELT_CHEST = "conveyor_chest";
    static constexpr std::string_view BELT_STORE = "conveyor_storage_chest";

    // Saves as the game does, goes back to the menu and continues from the slot.
    bool SaveAndContinue() {
        // Continuing from the slot gives the game a new player controller, so the fixture's
        // pointer is fetched again; helpers such as PickUp would otherwise move the old one. Refs
        // to zombies taken before this call need the same care and are looked up again by id.
        if (!GamePlayTest::SaveAndContinue()) return false;
        player = MainGame::GetPlayerController();
        return true;
    }

    // The porter's progress is read from its saved game values rather than from its view, so this
    // also works while the yard is unloaded.
    static bool IsOnItsWay(const Ref<ZombieWgoData>& porter) {
        return porter->GetGameResInt("is_moving_to_target_world_zone") == 1;
    }
    static bool IsHome(const Ref<ZombieWgoData>& porter) {
        return porter->GetGameResInt("is_staying_at_porter_station") == 1;
    }

    // Every plank of the yard's storages and of the storehouse.
    static int PlanksOnBothEnds() {
        // Planks on the porter's back are in neither sum, so this is a full count only while no
        // porter is under way. Tests call it before SendPorterOutWithPlanks and add the six planks
        // themselves: with 3 in the yard and 2 in the storehouse they expect 3 + 2 + 6 = 11 at the
        // end.
        return HeldInZone(Record(PORTER_POST), "plank") + Held(Record(STOREHOUSE_CHEST), "plank");
    }

    // A porter on the yard's post with the planks ticked, caught as it sets out with them.
    Ref<ZombieWgoData> SendPorterOutWithPlanks() {
        // The planks go in before the porter is posted, so there is something to carry as soon as
        // the plank value is set on its station.
        Record("chest")->GetInventory()->AddItemToInventory(New<Item>("plank", 6));
        const Ref<ZombieWgoData> porter = CarryNewZombie();
        if (!StandAt(PORTER_POST)) return {};
        PressInteraction();
        Record(PORTER_POST)->SetGameRes("plank", 1);
        // Checks once a second for up to 30 seconds and returns the porter even if it has not set
        // out, so callers assert both that the result is not null and that IsOnItsWay holds.
        for (int second = 0; second < 30 && !IsOnItsWay(porter); ++second) RunFor(1);
        return porter;
    }

    void RunUntilHome(const Ref<ZombieWgoData>& porter) {
        // Gives up silently after 180 seconds; ExpectErrandDone is what turns a porter that is not
        // back into a failure.
        for (int second = 0; second < 180 && !IsHome(porter); ++second) RunFor(1);
    }

    // The porter has carried every plank of the yard over and stands at its post again.
    static void ExpectErrandDone(const Ref<ZombieWgoData>& porter, int planks) {
        // The planks argument is the total for both ends. The storehouse must hold exactly that
        // many and the yard none, so a plank left behind, lost or delivered twice fails here. The
        // station is looked up again through Record, which lets the check run after Continue as
        // well.
        EXPECT_TRUE(IsHome(porter)) << "it came back to its post";
        EXPECT_LT(Vector3::Distance(porter->Position(), Record(PORTER_POST)->Position()), 1.5f);
        EXPECT_EQ(Held(Record(STOREHOUSE_CHEST), "plank"), planks) << "every plank reached the storehouse once";
        EXPECT_EQ(HeldInZone(Record(PORTER_POST), "plank"), 0);
    }

    // Steps up to the zombie as it walks until the keeper's interaction picks it, and takes it with the key.
    bool PickUp(const Ref<ZombieWgoData>& zombie) {
        // Offsets on four sides of the zombie, tried in turn, since something else may be the
        // nearer target from one side. Forty attempts give each side ten tries.
        const Vector3 sides[] = {{0, 0, -0.7f}, {0.7f, 0, 0}, {-0.7f, 0, 0}, {0, 0, 0.7f}};
        for (int attempt = 0; attempt < 40; ++attempt) {
            // The zombie may still be walking, so its position is read afresh on each attempt, and
            // a few steps then let the keeper's interaction choose its target.
            player->SetPosition(zombie->Position() + sides[attempt % 4], true, true);
            Step(3);
            const Ref<Wgo> view = GameScene::GetWgoViewGlobal(zombie->UniqueId());
            // The key is pressed only when the zombie itself is the target; otherwise the press
            // would go to whatever else is in reach, such as the chest beside it.
            if (view && player->GetPlayerInteractionComponent()->WgoUnderInteraction() == view) {
                PressInteraction();
                return true;
            }
        }
        return false;
    }

    // A transporter on its station with a cell's order of four planks, caught as it takes them, or a few steps on.
    Ref<ZombieWgoData> SendTransporterWithPlanks(bool awayFromTheCell) {
        // The station must have its worker before the order is placed, and the cell must hold the
        // planks before an order refers to them. The wait for the pickup is bounded at 3600 steps,
        // and the transporter is returned either way, so callers check IsCarryingPlanks
        // themselves.
        const Ref<ZombieWgoData> transporter = PutOn("conveyor_transporter_station");
        const Ref<WgoData> cell = Record(BELT_CHEST);
        if (!transporter) return {};
        cell->GetInventory()->AddItemToInventory(New<Item>("plank", 4));
        cell->GetWorldZoneData()->PlaceNewOrder(New<ConveyorPickupOrder>(cell->UniqueId(), New<Item>("plank", 4)));
        for (int frame = 0; frame < 60 * 60 && !IsCarryingPlanks(transporter); ++frame) Step();
        if (!awayFromTheCell) return transporter;
        const auto isAway = [&] { return Vector3::Distance(transporter->Position(), cell->Position()) > 2; };
        // Walks on until the zombie is more than 2 units from the cell. The loop also ends if the
        // load is put down first or after 1200 steps, which is why the caller checks the load
        // again.
        for (int frame = 0; frame < 60 * 20 && IsCarryingPlanks(transporter) && !isAway(); ++frame) Step();
        return transporter;
    }
    static bool IsCarryingPlanks(const Ref<ZombieWgoData>& transporter) {
        const Ref<Item> carried = transporter->ConveyorTransporterPortableItem();
        // An item that is present but empty counts as no load.
        return carried && carried->id == "plank" && !carried->IsEmpty();
    }

    Ref<ZombieWgoData> PutOn(std::string_view stationId, std::string tool = {}) {
        CarryNewZombie(std::move(tool));
        if (!StandAt(stationId)) return {};
        PressInteraction();
        // The worker is read back from the station instead of from CarryNewZombie, so a result
        // that is not null shows that the station really took a zombie.
        return As<ZombieWgoData>(Record(stationId)->Worker());
    }

    using StateOf = int (*)(const Ref<ZombieWgoData>&);
    static int StateOfTransporter(const Ref<ZombieWgoData>& zombie) {
        return static_cast<int>(zombie->ConveyorTransporterState());
    }
    static int StateOfCaretaker(const Ref<ZombieWgoData>& zombie) { return static_cast<int>(zombie->CaretakerState()); }
    // Stands in as the state for site zombies, whose progress the test reads from the station and
    // the movement component instead.
    static int RoleOf(const Ref<ZombieWgoData>& zombie) { return static_cast<int>(zombie->GetZombieType()); }

    // Saves with the zombie mid-errand and continues; the zombie read back has its role, state and place.
    Ref<ZombieWgoData> ContinueMidErrand(const Ref<ZombieWgoData>& zombie, StateOf stateOf) {
        // Everything to be compared is copied out before saving, because the record passed in
        // belongs to the world that Continue replaces. A null result means that saving failed or
        // the id was not found; a wrong role, state or place is reported but still returns the
        // zombie, so the caller can go on to check its load.
        const SGuid id = zombie->UniqueId();
        const ZombieType role = zombie->GetZombieType();
        const int state = stateOf(zombie);
        const Vector3 where = zombie->Position();
        if (!SaveAndContinue()) return {};
        const Ref<ZombieWgoData> continued = MainGame::GetZombieSystemData()->GetZombie(id);
        if (!continued) return {};
        EXPECT_EQ(continued->GetZombieType(), role);
        EXPECT_EQ(stateOf(continued), state);
        EXPECT_LT(Vector3::Distance(continued->Position(), where), 2.0f) << "it goes on from where it was saved";
        return continued;
    }

    static int DroppedInYard(std::string_view itemId) {
        const Ref<GameSceneData> scene = MainGame::GetWorldData()->GetGameSceneDataById(YARD_SCENE);
        int total = 0;
        // Both lists are counted, so an item still queued to be dropped is not taken for lost.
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
    // Unloading finishes later and reports through the callback, so the test steps the game until
    // the flag is set and then confirms that the scene has left the loaded list.
    GameSceneManager::Instance()->UnloadScene(std::string(YARD_SCENE), {Unowned, [&] { unloaded = true; }});
    RunUntil([&] { return unloaded; }, 30);
    ASSERT_FALSE(GameSceneManager::Instance()->LoadedGameSceneIds().Contains(std::string(YARD_SCENE)));
    EXPECT_FALSE(GameScene::GetWgoViewGlobal(porter->UniqueId())) << "the porter has no view while it walks";

    RunUntilHome(porter);
    ExpectErrandDone(porter, planks);
}

// A log takes two of the backpack's four slots, so a porter sent out with logs carries two of them and no more.
TEST_F(ZombieErrandsPlayTest, APorterSentWithLogsCarriesTwoAtATime) {
    const int before = HeldInZone(Record(PORTER_POST), "wood");
    for (const Ref<WgoData>& storage : Record(PORTER_POST)->GetWorldZoneData()->MultiInventoryWgoDatas()) {
        // The log is added before the total is checked. Starting from 0, the first storage with
        // room takes five logs and stops at 5, yet a further storage can still get one more. A
        // full storage ends its loop when the add fails.
        while (storage->GetInventory()->AddItemToInventory(New<Item>("wood", 1)) &&
               HeldInZone(Record(PORTER_POST), "wood") < before + 5) {
        }
    }
    // Counted again because the fill may overshoot or fall short of before + 5.
    const int logs = HeldInZone(Record(PORTER_POST), "wood");
    // Three is the least that proves the limit: two go with the porter and one has to stay behind.
    ASSERT_GE(logs, 3) << "the yard's storages hold logs enough for more than one errand";
    const Ref<ZombieWgoData> porter = CarryNewZombie();
    ASSERT_TRUE(StandAt(PORTER_POST));
    PressInteraction();
    Record(PORTER_POST)->SetGameRes("wood", 1);
    for (int second = 0; second < 30 && !IsOnItsWay(porter); ++second) RunFor(1);
    ASSERT_TRUE(IsOnItsWay(porter));
    EXPECT_EQ(porter->porterInventory->Data()->GetTotalCountInInventory("wood"), 2);
    // With 5 logs in the yard, 3 must remain while the porter is walking.
    EXPECT_EQ(HeldInZone(Record(PORTER_POST), "wood"), logs - 2) << "the rest waits for the next errand";
}

TEST_F(ZombieErrandsPlayTest, APorterSavedOnItsWayGoesOnFromWhereItWasAfterContinue) {
    const int planks = PlanksOnBothEnds() + 6;
    const Ref<ZombieWgoData> sent = SendPorterOutWithPlanks();
    ASSERT_TRUE(sent && IsOnItsWay(sent));
    // Lets the porter get some way along before the save, so a porter put back at its post would
    // not pass for one that went on from its place.
    RunFor(2);
    const SGuid id = sent->UniqueId();
    const Vector3 where = sent->Position();

    ASSERT_TRUE(SaveAndContinue());
    const Ref<ZombieWgoData> porter = MainGame::GetZombieSystemData()->GetZombie(id);
    ASSERT_TRUE(porter);
    // Asserted before the walk is checked, since the rest of the test makes sense only for a
    // porter.
    ASSERT_EQ(porter->GetZombieType(), ZombieType::Porter);
    EXPECT_TRUE(IsOnItsWay(porter));
    EXPECT_LT(Vector3::Distance(porter->Position(), where), 2.0f) << "it goes on from where it was saved";

    RunUntilHome(porter);
    ExpectErrandDone(porter, planks);
}

// The belt chest stands in for a station cell, as the starter world has none.
TEST_F(ZombieErrandsPlayTest, ATransporterPickedUpWithItsLoadDropsItAndReleasesItsOrder) {
    const Ref<WgoData> cell = Record(BELT_CHEST);
    const Ref<WgoData> store = Record(BELT_STORE);
    // Planks in the store, in the cell and on the ground, plus the four about to be added. After
    // the pickup the transporter holds none, so these three places must make up the whole sum:
    // from 0 + 0 + 0 the expected total is 4, however the four are spread.
    const int planks = Held(store, "plank") + Held(cell, "plank") + DroppedInYard("plank") + 4;
    // Away from the chest, so that the keeper reaches the zombie and not the chest.
    const Ref<ZombieWgoData> transporter = SendTransporterWithPlanks(true);
    ASSERT_TRUE(transporter && IsCarryingPlanks(transporter));
    // Read while the transporter is still working on the order, as the pickup is expected to take
    // it off the job.
    const SGuid order = transporter->conveyorTransporterExecutingOrder;

    ASSERT_TRUE(PickUp(transporter));
    EXPECT_EQ(transporter->GetZombieType(), ZombieType::Free);
    EXPECT_FALSE(Record("conveyor_transporter_station")->Worker());
    EXPECT_FALSE(IsCarryingPlanks(transporter));
    EXPECT_GE(DroppedInYard("plank"), 1) << "the load lies on the ground";
    EXPECT_EQ(Held(store, "plank") + Held(cell, "plank") + DroppedInYard("plank"), planks)
        << "no plank is lost or counted twice";
    // The order may already be gone from the zone, which is fine; if it is still there, it must be
    // unclaimed.
    if (const Ref<OrderBase> left = cell->GetWorldZoneData()->FindOrder(order))
        EXPECT_FALSE(left->IsClaimed()) << "the order is free for the next transporter";
}

TEST_F(ZombieErrandsPlayTest, ATransporterSavedWithItsLoadGoesOnFromWhereItWasAfterContinue) {
    // Counts the store alone, plus the four planks of the order. The loop stops once the store
    // holds that many, and the exact comparison then fails if the load was added twice.
    const int planks = Held(Record(BELT_STORE), "plank") + 4;
    const Ref<ZombieWgoData> transporter = SendTransporterWithPlanks(false);
    ASSERT_TRUE(transporter && IsCarryingPlanks(transporter));
    const Ref<ZombieWgoData> continued = ContinueMidErrand(transporter, &StateOfTransporter);
    ASSERT_TRUE(continued);
    EXPECT_TRUE(IsCarryingPlanks(continued));

    for (int second = 0; second < 60 && Held(Record(BELT_STORE), "plank") < planks; ++second) RunFor(1);
    EXPECT_EQ(Held(Record(BELT_STORE), "plank"), planks) << "the load reached the store once";
    EXPECT_EQ(Held(Record(BELT_CHEST), "plank"), 0);
}

// The caretaker is saved with the wood in its hands; after Continue it delivers it, and the crafter works it.
TEST_F(ZombieErrandsPlayTest, ACaretakerAndItsCrafterSavedMidDeliveryGoOnAfterContinue) {
    Record("chest")->GetInventory()->AddItemToInventory(New<Item>("wood", 2));
    // The three extra sticks are the yield expected from the one QueueSticks call below.
    const int sticks = Held(Record("chest"), "stick") + 3;
    // The bench gets its crafter and its queued craft first, so that wood is already wanted when
    // the caretaker starts.
    ASSERT_TRUE(PutOn("workbench", "hammer"));
    QueueSticks(Record("workbench"));
    const Ref<ZombieWgoData> caretaker = PutOn("zombie_supplier_station");
    ASSERT_TRUE(caretaker);
    // Captures nothing and takes the zombie as an argument, so it serves both the zombie before
    // the save and the one read back.
    const auto isCarryingWood = [](const Ref<ZombieWgoData>& zombie) {
        const Ref<Item> carried = zombie->CaretakerPortableItem();
        return carried && carried->id == "wood" && !carried->IsEmpty();
    };
    for (int frame = 0; frame < 60 * 60 && !isCarryingWood(caretaker); ++frame) Step();
    ASSERT_TRUE(isCarryingWood(caretaker));

    const Ref<ZombieWgoData> continued = ContinueMidErrand(caretaker, &StateOfCaretaker);
    ASSERT_TRUE(continued);
    EXPECT_TRUE(isCarryingWood(continued));
    RunFor(2);
    // Brings the keeper next to the caretaker for the screenshot; the delivery does not depend on
    // it.
    player->SetPosition(continued->Position() + Vector3(1.5f, 0, -1.5f), true, true);
    Step(2);
    Screenshot("caretaker-after-continue");
    for (int second = 0; second < 120 && Held(Record("chest"), "stick") < sticks; ++second) RunFor(1);
    EXPECT_EQ(Held(Record("chest"), "stick"), sticks) << "the sticks were made and stored once";
}

struct SiteCase {
    const char* name;
    const char* station;
    const char* tool;
    const char* item;
    // The least the zone's stock of the item must grow by for the test to pass; name becomes the
    // suffix of the test's name.
    int perCraft;
};

class ZombieSiteErrandsPlayTest : public ZombieErrandsPlayTest, public testing::WithParamInterface<SiteCase> {};

// Each site's zombie is saved while it works out at its work point, and after Continue it goes on from there.
TEST_P(ZombieSiteErrandsPlayTest, ASiteZombieSavedAtItsWorkPointGoesOnAfterContinue) {
    const SiteCase site = GetParam();
    const int stored = HeldInZone(Record(site.station), site.item) + site.perCraft;
    const Ref<ZombieWgoData> worker = PutOn(site.station, site.tool);
    ASSERT_TRUE(worker);
    const auto isAtWorkPoint = [&](const Ref<ZombieWgoData>& zombie) {
        // Looks the station up on each call, so after Continue it reads the new record. Both
        // conditions are needed: the station's value alone would also accept a zombie still
        // walking to its work point.
        const bool stationWaits = Record(site.station)->GetGameResInt("stuff_disabled") == 1;
        return stationWaits && !zombie->GetMovementComponent()->IsMoving();
    };
    for (int second = 0; second < 60 && !isAtWorkPoint(worker); ++second) RunFor(1);
    ASSERT_TRUE(isAtWorkPoint(worker));

    const Ref<ZombieWgoData> continued = ContinueMidErrand(worker, &RoleOf);
    ASSERT_TRUE(continued);
    EXPECT_TRUE(isAtWorkPoint(continued));
    for (int second = 0; second < 120 && HeldInZone(Record(site.station), site.item) < stored; ++second) RunFor(1);
    // At least, not exactly, because more than one craft may be stored within the one-second
    // checks. For clay starting at 0 the target is 2, and 4 would pass as well.
    EXPECT_GE(HeldInZone(Record(site.station), site.item), stored) << "its work reached the storage";
}

// The last argument names each case after its site, so failures read as clay or mine rather than
// as an index; the names must therefore stay unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Sites, ZombieSiteErrandsPlayTest,
                         testing::Values(SiteCase{"clay", "clay_zombie_crafter", "pickaxe", "clay", 2},
                                         SiteCase{"sand", "sand_zombie_crafter", "pickaxe", "sand", 2},
                                         SiteCase{"mine", "mine_ore_coal_crafter", "pickaxe", "iron_ore", 1},
                                         SiteCase{"sawmill", "sawmill_wood_crafter", "axe", "plank", 2}),
                         [](const testing::TestParamInfo<SiteCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hollowmere
