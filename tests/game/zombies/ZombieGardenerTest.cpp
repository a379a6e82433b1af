/*
 * Takes a gardener zombie through planting and harvesting: it accepts an order at its station,
 * walks to the plot, works there and brings the crop home. Tick lets the gardener decide and
 * Arrive ends a walk, so a test steps through the states by alternating them. Planting runs as a
 * craft activity and harvesting as an HP activity; both are registered with the craft system, and
 * the tests look there to see that work has begun or ended. Further tests cover refused orders,
 * broken work, and saving in the middle of planting.
 */
#include "game/crafting/CraftElement.h"
#include "game/fights/agents/HPComponent.h"
#include "game/foundation/MireTimer.h"
#include "game/zombies/ZombieCraftActivity.h"
#include "game/zombies/ZombieHPActivity.h"
#include "game/zombies/roles/ZombieGardenerRole.h"
#include "support/game/GardenFixture.h"

namespace hollowmere {
namespace {

using State = ZombieGardenerState;

class ZombieGardenerTest : public GardenFixture {};

TEST_F(ZombieGardenerTest, WithoutAShovelTheGardenerTakesNoOrder) {
    Stock(firstChest, "carrot_seed", 10);
    PlacePlantOrder(bed, 5);
    // Seeds and order are both in place, so the wrong tool is all that keeps the gardener at its
    // station.
    const Ref<ZombieWgoData> gardener = MakeGardener("pickaxe");
    Tick(gardener);
    EXPECT_EQ(gardener->GardenerState(), State::OnStation);
    EXPECT_FALSE(ZombieGardenerRole(*gardener).HasGardenerExecutingOrder());
}

TEST_F(ZombieGardenerTest, SeedsComeFromTheChestsInTheirOrderAndAreSownOnArrival) {
    ExpectWalks();
    Stock(firstChest, "carrot_seed", 3);
    Stock(secondChest, "carrot_seed", 4);
    PlacePlantOrder(bed, 5);
    const Ref<ZombieWgoData> gardener = MakeGardener();

    Tick(gardener);
    EXPECT_EQ(Walking(gardener), State::GoToGardenBedToPlantSeeds);
    // The order for 5 empties the first chest of its 3 seeds and takes 2 of the 4 in the second.
    // All this happens in the tick that accepts the order, before the gardener has walked
    // anywhere.
    EXPECT_EQ(Held(firstChest, "carrot_seed"), 0);
    EXPECT_EQ(Held(secondChest, "carrot_seed"), 2);
    EXPECT_EQ(InCargo(gardener, "carrot_seed"), 5);

    Arrive(gardener);
    EXPECT_EQ(gardener->GardenerState(), State::PlantingSeeds);
    EXPECT_EQ(InCargo(gardener, "carrot_seed"), 0) << "the planting craft took the seeds";
    const Ref<CraftElementBase> planting = bed->GetCraftComponent()->CurrentCraftElement();
    ASSERT_TRUE(planting);
    EXPECT_EQ(planting->CraftId(), "garden_carrot_planting");
    EXPECT_TRUE(Is<ZombieCraftActivity>(gardener->CurrentActivity()));
    EXPECT_TRUE(Crafts()->TryGetCraftActivity(gardener));
}

TEST_F(ZombieGardenerTest, APlantOrderTheChestsCannotFillIsNotGiven) {
    Stock(firstChest, "carrot_seed", 4);
    PlacePlantOrder(bed, 5);
    const Ref<ZombieWgoData> gardener = MakeGardener();
    Tick(gardener);
    EXPECT_EQ(gardener->GardenerState(), State::OnStation);
    // One seed short, the order is refused before anything is taken; otherwise these 4 seeds would
    // end up in the cargo of a gardener with nothing to plant.
    EXPECT_EQ(Held(firstChest, "carrot_seed"), 4);
}

TEST_F(ZombieGardenerTest, SeedsAlreadyCarriedDoNotCountForANewPlantOrder) {
    ExpectWalks();
    Stock(firstChest, "carrot_seed", 10);
    PlacePlantOrder(bed, 5);
    const Ref<ZombieWgoData> gardener = MakeGardener();
    gardener->GardenerCargo()->AddItemToInventory(New<Item>("carrot_seed", 3));
    Tick(gardener);
    // The full 5 are fetched on top of the 3 already carried, which makes 8 and leaves 5 of the 10
    // in the chest.
    EXPECT_EQ(InCargo(gardener, "carrot_seed"), 8);
    EXPECT_EQ(Held(firstChest, "carrot_seed"), 5);
}

TEST_F(ZombieGardenerTest, RemovingThePlantOrderStopsTheWorkButLeavesTheCrop) {
    ExpectWalks();
    Stock(firstChest, "carrot_seed", 5);
    const Ref<PlantOrder> order = PlacePlantOrder(bed, 5);
    const Ref<ZombieWgoData> gardener = MakeGardener();
    Tick(gardener);
    Arrive(gardener);
    ASSERT_EQ(gardener->GardenerState(), State::PlantingSeeds);

    // Removing the order from the zone reaches the gardener at once, as no tick runs before the
    // checks. The activity has to go from both the zombie and the craft system, and the bed must
    // lose its worker to be free for another.
    Yard()->RemoveOrder(order->UniqueId());
    EXPECT_FALSE(gardener->CurrentActivity());
    EXPECT_FALSE(Crafts()->TryGetCraftActivity(gardener));
    EXPECT_EQ(Walking(gardener), State::GoToStation);
    EXPECT_TRUE(bed->GetCraftComponent()->CurrentCraftElement()) << "the crop stays";
    EXPECT_FALSE(bed->Worker());
}

// The first chest has room for three carrots of the four, so the last one goes into the second.
TEST_F(ZombieGardenerTest, AHarvestedPlotFillsTheCargoWhichGoesIntoTheChestsAtHome) {
    ExpectWalks();
    Stock(firstChest, "compost", 1);
    Stock(firstChest, "carrot", 17);
    const Ref<WgoData> ripe = Home()->AddWgoData("garden_carrot_ready", {6, 0, 3});
    Yard()->PlaceNewOrder(New<GatherOrder>(ripe->UniqueId(), Item::Empty()));
    const Ref<ZombieWgoData> gardener = MakeGardener();
    Tick(gardener);
    ASSERT_EQ(Walking(gardener), State::GoToGardenBedToTakePlants);
    Arrive(gardener);
    ASSERT_EQ(gardener->GardenerState(), State::GatheringPlants);

    // Runs until the gardener has no HP activity left. The limit of 40 steps makes a harvest that
    // never finishes fail in the checks below, not hang the test.
    for (int step = 0; step < 40 && gardener->GetZombieHPActivity(); ++step) {
        // Updates go over a snapshot, because an activity may leave the craft system's list while
        // it is being updated.
        for (const Ref<ZombieHPActivity>& activity : Crafts()->ZombieHPActivities().Snapshot()) activity->Update(0.2f);
        Tick(gardener);
        // The plot's death waits out its delay.
        if (gardener->GardenerState() == State::WaitingForWgoDeath) MireTimer::ForceCompleteAll();
    }
    EXPECT_EQ(InCargo(gardener, "carrot"), 4);
    EXPECT_TRUE(Yard()->Orders().IsEmpty());
    ASSERT_EQ(Walking(gardener), State::GoToStation);

    Arrive(gardener);
    EXPECT_EQ(gardener->GardenerState(), State::OnStation);
    // The 4 carrots are split: 3 bring the first chest's stack from 17 to 20, and the last goes to
    // the second chest.
    EXPECT_EQ(Held(firstChest, "carrot"), 17 + 3);
    EXPECT_EQ(Held(secondChest, "carrot"), 1);
    EXPECT_TRUE(ZombieGardenerRole(*gardener).GardenerCargoIsEmpty());
}

TEST_F(ZombieGardenerTest, AnAbandonedHarvestLeavesTheCraftSystemAndTwoBrokenOnesStopGathering) {
    ExpectWalks();
    const Ref<WgoData> ripe = Home()->AddWgoData("garden_carrot_ready", {6, 0, 3});
    Yard()->PlaceNewOrder(New<GatherOrder>(ripe->UniqueId(), Item::Empty()));
    const Ref<ZombieWgoData> gardener = MakeGardener();
    // Aborting leaves the gather order in the zone and the gardener at its station, so the second
    // round takes the same order again. The strikes add up over both rounds.
    for (int strike = 1; strike <= 2; ++strike) {
        Tick(gardener);
        Arrive(gardener);
        const Ref<ZombieHPActivity> activity = gardener->GetZombieHPActivity();
        ASSERT_TRUE(activity) << "strike " << strike;
        gardener->AbortFailedGardenerHPWork(activity, true);
        EXPECT_FALSE(Crafts()->ZombieHPActivities().Contains(activity)) << "it would hit the plot on";
        EXPECT_EQ(gardener->GardenerState(), State::OnStation);
        EXPECT_EQ(gardener->failedGardenerHPStrikes, strike);
    }
    EXPECT_TRUE(gardener->GardenerRefusesGatherOrders());
    Tick(gardener);
    EXPECT_FALSE(ZombieGardenerRole(*gardener).HasGardenerExecutingOrder())
        << "the gather order stays for someone else";
    EXPECT_EQ(Yard()->Orders().Count(), 1);
    // The activities were aborted before any update, so the plot has not been hit.
    EXPECT_EQ(ripe->HpComponent()->Hp(), 3);
}

TEST_F(ZombieGardenerTest, TheShovelHitsOnceASecondWithoutCatchingUpAndAGonePlotBreaksTheWork) {
    const Ref<WgoData> ripe = Home()->AddWgoData("garden_carrot_ready", {6, 0, 3});
    const Ref<ZombieWgoData> gardener = MakeGardener();
    // Built directly, without an order or the craft system, so that only the Update calls here
    // move it on.
    const Ref<ZombieHPActivity> activity = New<ZombieHPActivity>(ripe, gardener);
    const int full = ripe->HpComponent()->Hp();
    for (int step = 1; step <= 4; ++step) activity->Update(0.2f);
    EXPECT_EQ(ripe->HpComponent()->Hp(), full) << "four fifths of a second";
    activity->Update(0.2f);
    EXPECT_LT(ripe->HpComponent()->Hp(), full) << "the fifth step hits";
    // Compared with a tolerance, as five float steps of 0.2 need not add up to exactly one.
    EXPECT_NEAR(activity->oneTickAnimationProgress, 0, 1e-5f);
    const int afterFirst = ripe->HpComponent()->Hp();
    // From about 0 the progress rises to 2.5, which would be two hits if it caught up. The
    // fraction 0.5 stays for the next one.
    activity->Update(2.5f);
    EXPECT_LT(ripe->HpComponent()->Hp(), afterFirst);
    EXPECT_NEAR(activity->oneTickAnimationProgress, 0.5f, 1e-5f) << "whole seconds beyond the first are dropped";

    log.ExpectError("ZombieHPActivity cannot run.");
    // With no plot to hit, the first update logs the error announced above and marks the activity
    // as broken and inactive.
    const Ref<ZombieHPActivity> orphan = New<ZombieHPActivity>(nullptr, gardener);
    orphan->Update(0.2f);
    EXPECT_TRUE(orphan->IsBroken());
    EXPECT_FALSE(orphan->IsActive());
}

TEST_F(ZombieGardenerTest, AfterSaveAndContinueAPlantingGardenerGoesOnWorkingItsPlot) {
    ExpectWalks();
    Stock(firstChest, "carrot_seed", 5);
    PlacePlantOrder(bed, 5);
    const Ref<ZombieWgoData> gardener = MakeGardener();
    Tick(gardener);
    Arrive(gardener);
    ASSERT_EQ(gardener->GardenerState(), State::PlantingSeeds);
    // The ids are copied before saving, because zombie and bed have to be looked up again in the
    // loaded world; the old references still point to the objects from before.
    const SGuid zombieId = gardener->UniqueId();
    const SGuid bedId = bed->UniqueId();

    SaveAndLoad();
    // Runs before the zombie is examined, as the checks concern the gardener as it stands once the
    // game is ready to go on: same state, same plot, its activity present and its order still
    // held.
    Zombies()->PrepareForGame();
    const Ref<ZombieWgoData> loaded = Zombies()->GetZombie(zombieId);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GardenerState(), State::PlantingSeeds);
    EXPECT_EQ(loaded->AttachedWgoData(), World()->GetWgoData(bedId));
    EXPECT_TRUE(Is<ZombieCraftActivity>(loaded->CurrentActivity())) << "its planting activity is back";
    EXPECT_TRUE(ZombieGardenerRole(*loaded).HasGardenerExecutingOrder());
}

}  // namespace
}  // namespace hollowmere
