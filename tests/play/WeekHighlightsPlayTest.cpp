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

}  // namespace
}  // namespace hollowmere
