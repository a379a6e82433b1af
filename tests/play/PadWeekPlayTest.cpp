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

    // Out of the cellar and a word with the pedlar, then to the yard's chest, where the first morning's errands end.
    void StartInTheYard() {
        StartANewGameFromTheMenu();
        LeaveTheCellarByTheLadder();
        TalkToThePedlar();
        WalkUpTo("chest");
    }
};

TEST_F(PadWeekPlayTest, TheMapTakesTheKeeperFromOneReadMilestoneToTheOther) {
    StartInTheYard();
    TravelBetweenTheMilestones();
}

}  // namespace
}  // namespace hollowmere
