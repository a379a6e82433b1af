#pragma once

#include "support/game/YardWorkersPlay.h"

namespace hollowmere {

// The days of the week that every way of playing it goes through alike: the caretaker's, the gardener's and the
// belt's.
class YardWorkersWeek : public YardWorkersPlay {
protected:
    // From the hut on the second morning to the sixth night's sleep: a body raised on each of the three mornings that
    // bring one, the workers put to the bench, the caretakers' post, the garden and the treadwheel, a fish, an order,
    // the milestones, a potion and a belt.
    void PlayTheSecondToTheSixthDay() {
        // The second day: the first body comes, and the pedlar sells a rod for the pond.
        LeaveTheHut();
        RaiseTheMorningsBody("first_body");
        ComeBackFromTheMorgue();
        TradeWithThePedlar();
        FishAtThePond();
        FellATreeInTheWood(Logs::CarriedHome);
        SleepTheNight();

        // The third day: the first worker at the bench, a second body, and the village's first order.
        LeaveTheHut();
        GoToTheMorgue();
        PutTheZombieOnTheWorkbench(TakeTheZombieFromTheTable());
        RaiseTheMorningsBody("second_body");
        ComeBackFromTheMorgue();
        FillAnOrderFromThePalette();
        FellATreeInTheWood(Logs::CarriedHome);
        SleepTheNight();

        // The fourth day: a caretaker for the bench, a third body, and the milestones read.
        LeaveTheHut();
        const Ref<ZombieWgoData> caretaker = RaiseACaretaker();
        TravelBetweenTheMilestones();
        FellATreeInTheWood(Logs::LeftLying);
        SleepTheNight();

        // The fifth day: a gardener for the garden.
        const Ref<ZombieWgoData> gardener = PlayTheGardenersDay();

        // The sixth day: a potion brewed, the gardener and the caretaker walk the treadwheel, a belt runs from the
        // pallet to the belt chest, and a saw bench set in that line saws a log from the wood.
        LeaveTheHut();
        BrewAtTheAlchemyTable();
        ComeBackFromTheAlchemistsCorner();
        RunTheBeltFromTheTreadwheel(gardener, caretaker);
    }

    // The morning's zombie taken to the caretakers' post, where it fetches for the bench, and the next body raised.
    Ref<ZombieWgoData> RaiseACaretaker() {
        GoToTheMorgue();
        TakeTheZombieFromTheTable();
        const Ref<ZombieWgoData> caretaker = PutTheZombieAtTheCaretakersPost();
        HaveTheCaretakerFetchForTheBench(caretaker);
        RaiseTheMorningsBody("third_body");
        ComeBackFromTheMorgue();
        return caretaker;
    }

    // A day from the hut and back: a shovel from the garden chest, and the morning's zombie sowing and harvesting in
    // the garden.
    Ref<ZombieWgoData> PlayTheGardenersDay() {
        LeaveTheHut();
        TakeAShovelFromTheGardenChest();
        GoFromTheGardenToTheMorgue();
        const Ref<ZombieWgoData> gardener = TakeTheZombieFromTheTable();
        PutTheZombieInTheGarden(gardener);
        WatchTheGardenerSowAndHarvest(gardener);
        FellATreeInTheWood(Logs::LeftLying);
        SleepTheNight();
        return gardener;
    }

    // The rest of the belt's day: both workers on the treadwheel, a belt with a saw bench in it that saws a log from
    // the wood, a sawhorse put up at the build desk, and the night slept.
    void RunTheBeltFromTheTreadwheel(const Ref<ZombieWgoData>& gardener, const Ref<ZombieWgoData>& caretaker) {
        TakeThePlanksFromTheChest();
        PutTheGardenerOnTheTreadwheel(gardener);
        PutTheCaretakerOnTheTreadwheel(caretaker);
        LayABeltToTheChest();
        SetASawBenchInTheLine();
        FellATreeInTheWood(Logs::LeftLying);
        SawALogAtTheBench();
        PutUpASawhorseAtTheBuildDesk();
        SleepTheNight();
    }

    // After continuing the seventh morning's save: the two walkers are back in the treadwheel, it gives the belts their
    // power, and a log laid on the pallet comes to the chest as the saw bench's planks.
    void SeeTheTreadwheelDriveTheBeltAfterContinuing() {
        LeaveTheHut();
        WalkTo(-2.5f, 9.5f);
        EXPECT_EQ(TreadwheelWalkers(), 2) << "both walkers kept their places in the wheel";
        const Ref<ConveyorSystem> conveyors = MainGame::Instance()->conveyorSystem;
        EXPECT_TRUE(conveyors->HasEnoughPower())
            << "the wheel gives " << conveyors->PowerSupply() << ", the belts draw " << conveyors->PowerDemand();
        const int planks = HeldBy("conveyor_chest", "plank");
        RecordOf("conveyor_pallet")->GetInventory()->AddItemToInventory(New<Item>("wood", 1));
        FollowWay({{-2.5f, 3.6f}, {7, 3.6f}, {7, -1.5f}, {16.4f, -1.5f}, {BELT_X + 1.4f, -3.4f}});
        EXPECT_GT(TreadwheelPicturesIn(1), 1) << "the wheel turns";
        RunUntil([&] { return HeldBy("conveyor_chest", "plank") > planks; }, 40);
        Look("the_belt_runs_after_continuing");
        EXPECT_GT(HeldBy("conveyor_chest", "plank"), planks) << "the sawn log reached the chest";
    }
};

}  // namespace hollowmere
