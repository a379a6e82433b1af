#pragma once

#include <vector>

#include "support/game/MenuPlayTest.h"

namespace hollowmere {

class Wgo;

// The shipped world as a player has it on the seventh morning: zombies at the yard's stations and work sites, a belt
// from the log pallet to the chest walked by two zombies at the treadwheel, the garden sown, a sawhorse placed from
// the build desk and the yard's map zones known. It is built on a running game with the keeper in the yard, through
// the handlers that the keeper's interaction key and the build desk use, so that whatever is done in it later meets
// what it would meet after a played week.
class WeekWorldPlayTest : public MenuPlayTest {
protected:
    // What the building put in place, for a test to see that it all took.
    struct WeekWorld {
        std::vector<std::string> refusedStations;  // that kept the carried zombie in the keeper's arms
        int zombiesAtWork = 0;
        int beltCells = 0;
        int bedsSown = 0;
        bool isStationPlaced = false;
    };

    static constexpr int SEVENTH_DAY = 7;

    // Builds the week on the running game and leaves the keeper where he was.
    WeekWorld BuildTheWeeksWorld();

    // A new game, from the menu, turned into the week's world and saved to its slot, so that the menu's Continue
    // leads back into it. The keeper stands in the yard.
    WeekWorld StartTheWeeksWorld();

    // Zombies that hold a post: the treadwheel's walkers only power the belts.
    static int ZombiesAtWork();

    // Every station took its zombie, the belt and the sawhorse stand and the garden is sown.
    static void ExpectBuilt(const WeekWorld& world);

private:
    static void PassTheDays();
    void PutZombiesToWork(WeekWorld& world);
    bool PutACarriedZombieAt(std::string_view stationId);
    int LayTheBelt();
    static int SowTheGarden();
    static bool PlaceASawhorse();
    static void KnowTheYardsMapZones();
    void StandBeside(std::string_view wgoId);
};

}  // namespace hollowmere
