#include "support/game/WeekHighlights.h"

namespace hollowmere {
namespace {

// Each of the week's highlights, played from a new game as far as the first morning's errands take a player: out of
// the cellar, a word with the pedlar and the hammer and berries from the yard's chest.
class WeekHighlightsPlayTest : public WeekHighlights {
protected:
    WeekHighlightsPlayTest() { picturePrefix = "week_highlights_"; }

    void StartInTheYard() {
        StartANewGameFromTheMenu();
        LeaveTheCellarByTheLadder();
        TalkToThePedlar();
        TakeTheHammerAndBerriesFromTheChest();
    }
};

TEST_F(WeekHighlightsPlayTest, ThePedlarSellsARodAndWormsWithWhichTheKeeperCatchesAFish) {
    StartInTheYard();
    TradeWithThePedlar();
    FishAtThePond();
}

TEST_F(WeekHighlightsPlayTest, LogsOnTheWarehousePaletteFillTheVillagesOrderAndTheBoardPaysIt) {
    StartInTheYard();
    FillAnOrderFromThePalette();
}

// The village's happiness from the filled order brings a parishioner to the chapel on the first day, a day of pride.
TEST_F(WeekHighlightsPlayTest, ASermonBoughtFromThePedlarIsHeldInTheChapel) {
    StartInTheYard();
    TradeWithThePedlar();
    FillAnOrderFromThePalette();
    HoldASermon();
}

TEST_F(WeekHighlightsPlayTest, TheMapTakesTheKeeperFromOneReadMilestoneToTheOther) {
    StartInTheYard();
    TravelBetweenTheMilestones();
}

TEST_F(WeekHighlightsPlayTest, TheAlchemyTableBrewsAPotionFromStudiedHerbs) {
    StartInTheYard();
    BrewAtTheAlchemyTable();
}

// The starting coins pay the guard, whose squad is enough for the meadow.
TEST_F(WeekHighlightsPlayTest, TheFirstFightIsWonWithThePaidGuard) {
    StartInTheYard();
    WinTheFirstFight();
}

}  // namespace
}  // namespace hollowmere
