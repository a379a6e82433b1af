#pragma once

#include "support/game/YardWorkersPlay.h"

namespace hollowmere {

// The days of the week that every way of playing it goes through alike: the caretaker's, the gardener's and the
// belt's.
class YardWorkersWeek : public YardWorkersPlay {
protected:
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
};

}  // namespace hollowmere
