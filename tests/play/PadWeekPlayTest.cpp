#include "support/game/WeekHighlights.h"

namespace hollowmere {
namespace {

// The week's highlights with nothing but the pad: its sticks, its direction pad and its face buttons, from the menu
// on; no key is pressed and the mouse is never moved.
class PadWeekPlayTest : public WeekHighlights {
protected:
    PadWeekPlayTest() {
        picturePrefix = "week_highlights_";
        usesPad = true;
    }

    // Out of the cellar, a word with the pedlar and the berries from the yard's chest, as the first morning's errands.
    void StartInTheYard() {
        StartANewGameFromTheMenu();
        LeaveTheCellarByTheLadder();
        TalkToThePedlar();
        OpenTheChest();
        MoveAcross("berries", "Content/Right/");
        EXPECT_EQ(Pockets("berries"), 6);
        LeaveTheWindow();
    }
};

TEST_F(PadWeekPlayTest, ThePedlarSellsARodAndWormsWithWhichTheKeeperCatchesAFish) {
    StartInTheYard();
    TradeWithThePedlar();
    FishAtThePond();
}

TEST_F(PadWeekPlayTest, LogsOnTheWarehousePaletteFillTheVillagesOrderAndTheBoardPaysIt) {
    StartInTheYard();
    FillAnOrderFromThePalette();
}

// The village's happiness from the filled order brings a parishioner to the chapel on the first day, a day of pride.
TEST_F(PadWeekPlayTest, ASermonBoughtFromThePedlarIsHeldInTheChapel) {
    StartInTheYard();
    TradeWithThePedlar();
    FillAnOrderFromThePalette();
    HoldASermon();
}

TEST_F(PadWeekPlayTest, TheMapTakesTheKeeperFromOneReadMilestoneToTheOther) {
    StartInTheYard();
    TravelBetweenTheMilestones();
}

TEST_F(PadWeekPlayTest, TheAlchemyTableBrewsAPotionFromStudiedHerbs) {
    StartInTheYard();
    BrewAtTheAlchemyTable();
}

// The starting coins pay the guard, whose squad is enough for the meadow.
TEST_F(PadWeekPlayTest, TheFirstFightIsWonWithThePaidGuard) {
    StartInTheYard();
    WinTheFirstFight();
}

}  // namespace
}  // namespace hollowmere
