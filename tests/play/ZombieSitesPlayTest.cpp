/*
 * Puts raised zombies to work at the yard's sites and posts by the keeper's own keys, then lets
 * game time pass in steps of a second until goods have moved or a time limit runs out. Amounts are
 * compared with counts taken earlier in the test, so what the world starts with does not matter.
 * Flags such as sawItWalk keep the first sighting of a passing state and limit its screenshot to
 * one. LookAt moves the keeper, so StandAt comes again before a later key press at a post.
 * WorkSiteTwice holds the run shared by pits, mine and sawmill.
 */
#include "game/conveyors/ConveyorPickupOrder.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/rendering/animation/AnimationComponentBase.h"
#include "game/rendering/animation/AnimationState.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/stations/UIPorterStationWindow.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPart.h"
#include "game/zombies/roles/ZombieQuarrymanRole.h"
#include "support/game/ZombieYardPlayTest.h"

namespace hollowmere {
namespace {

// The places where zombies work by themselves.
class ZombieSitesPlayTest : public ZombieYardPlayTest {
protected:
    // Fills the storage up with the item, so that not one more fits.
    static void FillUp(const Ref<WgoData>& storage, const std::string& itemId) {
        // Asking before adding, one item at a time, ends the loop at the very point where a single
        // further item is refused, however much the storage held at the start.
        const Ref<Inventory> inventory = storage->GetInventory();
        while (inventory->CanAddItemToInventory(itemId, 1)) inventory->AddItemToInventory(New<Item>(itemId, 1));
    }

    // Puts a zombie with the tool on the site and lets it work until the zone's storages got the item twice; at its
    // work point it swings the site's tool.
    void WorkSiteTwice(std::string_view stationId, std::string tool, std::string_view item, int perCraft,
                       AnimationState swing) {
        const Ref<WgoData> station = Record(stationId);
        ASSERT_TRUE(station);
        // Counted before the zombie arrives, so that the goal below is relative: with 5 in the
        // zone and 2 per craft, the run is done at 9.
        const int before = HeldInZone(station, item);
        const Ref<ZombieWgoData> zombie = CarryNewZombie(std::move(tool));
        ASSERT_TRUE(StandAt(stationId));
        PressInteraction();
        ASSERT_EQ(zombie->GetZombieType(), ZombieType::Crafter);
        // The work point that the zombie holds while away, named after the site: "clay_point", "mine_point".
        const std::string heldPoint = std::string(stationId.substr(0, stationId.find('_'))) + "_point";
        // Stays true after the first sighting at a work point; it both limits the screenshot to
        // one and opens the check of the way back.
        bool sawItAway = false;
        // Ends at two crafts' worth or after 120 steps, whichever comes first; the expectations
        // after the loop tell the two apart.
        for (int second = 0; second < 120 && HeldInZone(station, item) < before + 2 * perCraft; ++second) {
            RunFor(1);
            // Stands before the sighting below, so it first runs a step after the zombie was seen
            // away. "sawmill_wood_crafter", cut at its first underscore, gives "sawmill_point" as
            // the name looked up here.
            if (sawItAway && station->GetGameResInt("stuff_disabled") == 0) {
                EXPECT_EQ(zombie->GameResStrIfMade().Get(heldPoint), "") << "back home, it leaves its work point free";
            }
            // The flag alone is not enough, as the zombie may still be walking; away and standing
            // still together mean that it has reached its work point.
            if (!sawItAway && station->GetGameResInt("stuff_disabled") == 1 &&
                !zombie->GetMovementComponent()->IsMoving()) {
                sawItAway = true;
                EXPECT_EQ(zombie->curAnimState, swing) << "the zombie works with the site's tool at its work point";
                ExpectDrawnFacingItsRecord(zombie);
                // Comes after the checks of pose and facing, because it lets the game run on for
                // 0.3 s and the zombie may change in that time.
                LookAt(zombie);
                Screenshot(std::string(stationId) + "-at-work-point");
            }
        }
        EXPECT_TRUE(sawItAway) << "the zombie went out to a work point";
        // At least, not exactly: the last step of the loop may bring in more than the goal.
        EXPECT_GE(HeldInZone(station, item), before + 2 * perCraft) << "two crafts' worth reached the storages";
    }

    // The zombie is drawn facing the way its record says it stands, as it turned at its work point.
    static void ExpectDrawnFacingItsRecord(const Ref<ZombieWgoData>& zombie) {
        // The record holds where the zombie stands and faces, the view what is drawn; the view is
        // found by the record's id, and both it and its part must exist before the animation is
        // asked.
        const Ref<Wgo> view = GameScene::GetWgoViewGlobal(zombie->UniqueId());
        ASSERT_TRUE(view && view->MainWgoPart());
        const Ref<AnimationComponentBase> animation = view->MainWgoPart()->AnimationComponent();
        ASSERT_TRUE(animation);
        // For directions of length one, a dot product of 0.9 is an angle of about 26 degrees, so a
        // small lag in turning passes and a sideways or backward picture does not.
        EXPECT_GT(Vector2::Dot(animation->GetDirection(), zombie->MovableDirection()), 0.9f)
            << Format("drawn facing {0}, standing facing {1}", animation->GetDirection(), zombie->MovableDirection());
    }

    // Clicks the cell of the window that shows the item; false when none does.
    bool ClickItemCell(const Ref<UIPorterStationWindow>& window, std::string_view itemId) {
        for (const Ref<UIItemCell>& cell : window->GetComponentsInChildren<UIItemCell>()) {
            const Ref<Item> shown = cell->DisplayingItem();
            // An empty cell has no item, so that is tested before the id is read. Cells in a
            // hidden part of the window are passed over too, since they could not be clicked.
            if (!shown || shown->id != itemId || !cell->GetSceneObject()->IsActiveInHierarchy()) continue;
            ClickInView(cell->GetSceneObject());
            return true;
        }
        return false;
    }

    // Steps the keeper to a spot diagonally off the record, 1.8 units along each ground axis, and
    // gives the view 0.3 s to follow before a picture is taken.
    void LookAt(const Ref<WgoData>& record) {
        player->SetPosition(record->Position() + Vector3(1.8f, 0, -1.8f), true, true);
        RunFor(0.3f);
    }
};

// Runs the quarry in two halves: first with room in the zone, until two more stones are stored,
// then with all the zone's storages full, until the quarryman stops and waits.
TEST_F(ZombieSitesPlayTest, AQuarrymanMinesClimbsDownStoresItsStoneAndWaitsWhenTheChestsAreFull) {
    const Ref<WgoData> quarry = Record("zombie_quarry");
    ASSERT_TRUE(quarry);
    const int stonesBefore = HeldInZone(quarry, "stone");

    const Ref<ZombieWgoData> zombie = CarryNewZombie("pickaxe");
    ASSERT_TRUE(StandAt("zombie_quarry"));
    PressInteraction();
    ASSERT_EQ(zombie->GetZombieType(), ZombieType::Quarryman);
    EXPECT_EQ(quarry->Worker(), Ref<IWorker>(zombie));
    // The role is a short-lived wrapper made around the zombie just to ask this; the state it
    // reads belongs to the zombie, so it is made anew further down.
    EXPECT_TRUE(ZombieQuarrymanRole(*zombie).QuarrymanIsOnScaffold());
    EXPECT_GT(zombie->Position().y, 0.5f) << "it stands up on the scaffold";
    LookAt(quarry);
    RunFor(1);
    Screenshot("quarryman-mining");

    bool sawItWalk = false;
    for (int second = 0; second < 90 && HeldInZone(quarry, "stone") < stonesBefore + 2; ++second) {
        RunFor(1);
        // The walk with the stone is a passing state, so it is looked for at each step while the
        // stones are being counted.
        if (!sawItWalk && zombie->QuarrymanState() == ZombieQuarrymanState::GoToStorageToPutItem) {
            sawItWalk = true;
            LookAt(zombie);
            Screenshot("quarryman-carrying-stone");
        }
    }
    EXPECT_TRUE(sawItWalk);
    EXPECT_GE(HeldInZone(quarry, "stone"), stonesBefore + 2) << "state " << static_cast<int>(zombie->QuarrymanState());

    // All the storages of the zone are filled, not just the nearest, since a single one with room
    // would give the quarryman somewhere to go.
    for (const Ref<WgoData>& storage : zombie->GetWorldZoneData()->MultiInventoryWgoDatas()) FillUp(storage, "stone");
    // Leaves early once the zombie waits; after 60 steps it gives up, and the assertion below then
    // reports the state it was in.
    for (int second = 0; second < 60 && zombie->QuarrymanState() != ZombieQuarrymanState::WaitingForStorage; ++second)
        RunFor(1);
    ASSERT_EQ(zombie->QuarrymanState(), ZombieQuarrymanState::WaitingForStorage);
    EXPECT_TRUE(zombie->ShouldShowNoStorageIcon());
    // It waits up on the scaffold, not beside the full chests.
    EXPECT_TRUE(ZombieQuarrymanRole(*zombie).QuarrymanIsOnScaffold());
    LookAt(quarry);
    RunFor(0.5f);
    Screenshot("quarryman-no-storage");

    // Taking it back drops what it carried at the foot of the quarry.
    ASSERT_TRUE(StandAt("zombie_quarry"));
    // The same key that put the zombie on the quarry takes it off again: its type goes back to
    // Free and the quarry has no worker.
    PressInteraction();
    EXPECT_EQ(zombie->GetZombieType(), ZombieType::Free);
    EXPECT_FALSE(quarry->Worker());
}

// No station cell stands in the starter world, so the belt chest stands in for one: it holds the planks and
// places the order a cell would.
TEST_F(ZombieSitesPlayTest, ATransporterCarriesWhatACellHoldsIntoTheBeltStoreAndGoesBackToItsStation) {
    const Ref<WgoData> station = Record("conveyor_transporter_station");
    const Ref<WgoData> cell = Record("conveyor_chest");
    const Ref<WgoData> store = Record("conveyor_storage_chest");
    ASSERT_TRUE(station && cell && store);
    const int planksBefore = Held(store, "plank");

    CarryNewZombie();
    ASSERT_TRUE(StandAt("conveyor_transporter_station"));
    PressInteraction();
    // Taken from the station's side, which shows that the station knows its worker; the cast
    // yields null for a worker of another kind, and the next line catches that.
    const Ref<ZombieWgoData> transporter = As<ZombieWgoData>(station->Worker());
    ASSERT_TRUE(transporter);
    ASSERT_EQ(transporter->GetZombieType(), ZombieType::ConveyorTransporter);
    // The order is placed with the cell's zone, so a transporter serving another zone would not be
    // the one to carry it out.
    ASSERT_EQ(transporter->GetWorldZoneData(), cell->GetWorldZoneData()) << "the station serves the belts' zone";

    cell->GetInventory()->AddItemToInventory(New<Item>("plank", 4));
    // The order names the cell by id and describes the load with an item of its own; the four
    // planks to be carried are those put into the cell just before.
    const Ref<ConveyorPickupOrder> order = New<ConveyorPickupOrder>(cell->UniqueId(), New<Item>("plank", 4));
    cell->GetWorldZoneData()->PlaceNewOrder(order);

    bool sawItCarry = false;
    for (int second = 0; second < 60 && Held(store, "plank") < planksBefore + 4; ++second) {
        RunFor(1);
        const Ref<Item> carried = transporter->ConveyorTransporterPortableItem();
        // Null, another item and an emptied item are ruled out in turn, so the flag means planks
        // in hand.
        if (!sawItCarry && carried && carried->id == "plank" && !carried->IsEmpty()) {
            sawItCarry = true;
            LookAt(transporter);
            Screenshot("transporter-carrying-planks");
        }
    }
    EXPECT_TRUE(sawItCarry);
    // Exact here, unlike at the sites: four planks were ordered, so four more must be in the store
    // and none in the cell.
    EXPECT_EQ(Held(store, "plank"), planksBefore + 4);
    EXPECT_EQ(Held(cell, "plank"), 0) << "nothing is left behind or counted twice";
    EXPECT_FALSE(cell->GetWorldZoneData()->FindOrder(order->UniqueId())) << "a done order leaves the zone";

    // Delivery is not the end of the job; the transporter gets up to 30 more steps to walk home.
    for (int second = 0;
         second < 30 && transporter->ConveyorTransporterState() != ZombieConveyorTransporterState::OnStation; ++second)
        RunFor(1);
    EXPECT_EQ(transporter->ConveyorTransporterState(), ZombieConveyorTransporterState::OnStation);
}

TEST_F(ZombieSitesPlayTest, APorterCarriesTheTickedItemsToTheStorehouseAndComesBackToItsPost) {
    const Ref<WgoData> post = Record("porter_station_carrier");
    const Ref<WgoData> chest = Record("chest");
    const Ref<WgoData> store = Record("storehouse_chest");
    ASSERT_TRUE(post && chest && store);
    // Were both in one zone, the trip to another zone that is awaited below would prove nothing.
    ASSERT_NE(store->GetWorldZoneData(), post->GetWorldZoneData());
    chest->GetInventory()->AddItemToInventory(New<Item>("plank", 6));
    // Counted after the six planks went in, so they are part of what the porter has to move.
    const int planksAtHome = HeldInZone(post, "plank");
    const int planksInStore = Held(store, "plank");
    // Sticks are the control: they are not ticked, and their count at home must not change.
    const int sticksAtHome = HeldInZone(post, "stick");

    const Ref<ZombieWgoData> porter = CarryNewZombie();
    ASSERT_TRUE(StandAt("porter_station_carrier"));
    PressInteraction();
    ASSERT_EQ(porter->GetZombieType(), ZombieType::Porter);
    RunFor(3);
    EXPECT_EQ(porter->GetGameResInt("is_staying_at_porter_station"), 1) << "nothing is ticked, so it stays";

    // The window ticks the planks: the post's action key opens it, and a click on the planks' cell lists them.
    ASSERT_TRUE(StandAt("porter_station_carrier"));
    Press(KeyCode::F);
    const Ref<UIPorterStationWindow> window = MireUI::GetWindow<UIPorterStationWindow>();
    ASSERT_TRUE(window && window->IsShown());
    RunFor(0.3f);
    Screenshot("porter-station-window");
    ASSERT_TRUE(ClickItemCell(window, "plank"));
    // A tick is kept on the post itself, as a number under the item's id.
    EXPECT_EQ(post->GetGameResInt("plank"), 1);
    RunFor(0.2f);
    Screenshot("porter-station-window-planks-ticked");
    Press(KeyCode::Escape);
    EXPECT_FALSE(window->IsShown());
    bool sawItLeave = false;
    // The goal is all the planks of the home zone, so with 6 at home and 10 in the store the loop
    // waits for 16.
    for (int second = 0; second < 90 && Held(store, "plank") < planksInStore + planksAtHome; ++second) {
        RunFor(1);
        if (!sawItLeave && porter->GetGameResInt("is_moving_to_target_world_zone") == 1) {
            sawItLeave = true;
            LookAt(porter);
            Screenshot("porter-on-its-way");
        }
    }
    EXPECT_TRUE(sawItLeave);
    EXPECT_EQ(Held(store, "plank"), planksInStore + planksAtHome);
    EXPECT_EQ(HeldInZone(post, "plank"), 0);
    EXPECT_EQ(HeldInZone(post, "stick"), sticksAtHome) << "what is not ticked stays at home";

    // The same flag that showed it resting before anything was ticked now shows that it is back;
    // the distance check below adds that it really stands at the post.
    for (int second = 0; second < 90 && porter->GetGameResInt("is_staying_at_porter_station") != 1; ++second) RunFor(1);
    EXPECT_EQ(porter->GetGameResInt("is_staying_at_porter_station"), 1) << "it came back to its post";
    EXPECT_LT(Vector3::Distance(porter->Position(), post->Position()), 1.5f);
}

// A site's zombie works the site's craft only at its work point, so a zombie held up on its way does no work.
TEST_F(ZombieSitesPlayTest, ASitesCraftWaitsForItsZombieToReachItsWorkPoint) {
    const std::pair<std::string_view, std::string> sites[] = {{"clay_zombie_crafter", "pickaxe"},
                                                              {"sand_zombie_crafter", "pickaxe"},
                                                              {"mine_ore_coal_crafter", "pickaxe"},
                                                              {"sawmill_wood_crafter", "axe"}};
    for (const auto& [stationId, tool] : sites) {
        SCOPED_TRACE(stationId);
        const Ref<WgoData> station = Record(stationId);
        const Ref<ZombieWgoData> zombie = CarryNewZombie(tool);
        ASSERT_TRUE(StandAt(stationId));
        PressInteraction();
        // Waits until the zombie has set out. A stop given before it starts would have nothing to
        // interrupt, and it could still walk to its work point afterwards.
        RunUntil([&] { return zombie->GetMovementComponent()->IsMoving(); }, 2);
        zombie->GetMovementComponent()->ForceStop();
        // Ten seconds in which a craft that ignored its zombie's whereabouts would gather ticks.
        RunFor(10);
        const Ref<CraftElementBase> craft = station->GetCraftComponent()->CurrentCraftElement();
        // Without this a site with no craft at all could not be told from one that waits.
        ASSERT_TRUE(craft) << "the site's craft is queued";
        EXPECT_EQ(craft->ProgressTicks(), 0) << "the craft went on while its zombie was not at its work point";
    }
}

TEST_F(ZombieSitesPlayTest, AZombieOnTheClayPitDigsAtAWorkPointAndFillsTheZonesStorageOverAndOver) {
    WorkSiteTwice("clay_zombie_crafter", "pickaxe", "clay", 2, AnimationState::ToolShovel);
}

TEST_F(ZombieSitesPlayTest, AZombieOnTheSandPitDigsAtAWorkPointAndFillsTheZonesStorageOverAndOver) {
    WorkSiteTwice("sand_zombie_crafter", "pickaxe", "sand", 2, AnimationState::ToolShovel);
}

// One ore a craft, so the run ends at two more than before. The goods counted are iron ore, though
// the station's id speaks of coal.
TEST_F(ZombieSitesPlayTest, AZombieInTheMineWorksASeamInsideAndBringsOreOutOverAndOver) {
    WorkSiteTwice("mine_ore_coal_crafter", "pickaxe", "iron_ore", 1, AnimationState::ToolPickaxe);
}

TEST_F(ZombieSitesPlayTest, AZombieAtTheSawmillCutsAndStoresPlanksOverAndOver) {
    WorkSiteTwice("sawmill_wood_crafter", "axe", "plank", 2, AnimationState::ToolAxe);
}

// The sawmill's log goes to the first of the zone's racks with room: a full rack is passed by, not offered the log.
TEST_F(ZombieSitesPlayTest, TheSawmillsLogPassesAFullRackByForTheNextWithRoom) {
    const Ref<WgoData> full = Record("sawmill_wood_container");
    ASSERT_TRUE(full);
    FillUp(full, "wood");
    const int logsInTheFullRack = Held(full, "wood");
    Ref<WgoData> withRoom;
    // Added while the full rack already stands, 1.2 units from it, so that it joins the same zone
    // later in the list.
    ASSERT_TRUE(MainGame::GetWorldData()->AddWgoData("sawmill_wood_container", full->Position() + Vector3(0, 0, -1.2f),
                                                     full->WorldId(), "", withRoom));
    ASSERT_EQ(withRoom->GetWorldZoneData(), full->GetWorldZoneData());
    const List<Ref<WgoData>>& racks = full->GetWorldZoneData()->MultiInventoryWgoDatas();
    // The order matters: if the rack with room came first, the log would go there anyway and the
    // full one would not be put to the test.
    ASSERT_LT(racks.IndexOf(full), racks.IndexOf(withRoom)) << "the full rack is the first one asked";

    WorkSiteTwice("sawmill_wood_crafter", "axe", "plank", 2, AnimationState::ToolAxe);
    EXPECT_EQ(Held(full, "wood"), logsInTheFullRack);
    // Two crafts at one log each make two; the new rack began empty of anything this test put
    // there.
    EXPECT_GE(Held(withRoom, "wood"), 2) << "each craft's log reached the rack with room";
}

}  // namespace
}  // namespace hollowmere
