#include "support/game/WeekHighlights.h"

namespace hollowmere {
namespace {

// Each of the week's highlights, played from a new game as far as the first morning's errands take a player: out of
// the cellar, a word with the pedlar and the hammer and berries from the yard's chest. Each is played in English, in
// German and in a language pack from the mods folder.
class WeekHighlightsPlayTest : public WeekHighlights, public testing::WithParamInterface<PlayLanguage> {
protected:
    WeekHighlightsPlayTest() { picturePrefix = "week_highlights_" + LanguageIdOf(GetParam()) + "_"; }

    void StartInTheYard() {
        BootToMenu();
        PlayIn(GetParam());
        Step(2);
        ExpectReads(FindShown("Column/NewGame"), "ui_new_game");
        StartANewGameFromTheMenu();
        LeaveTheCellarByTheLadder();
        TalkToThePedlar();
        TakeTheHammerAndBerriesFromTheChest();
    }
};

TEST_P(WeekHighlightsPlayTest, ThePedlarSellsARodAndWormsWithWhichTheKeeperCatchesAFish) {
    StartInTheYard();
    TradeWithThePedlar();
    FishAtThePond();
}

TEST_P(WeekHighlightsPlayTest, LogsOnTheWarehousePaletteFillTheVillagesOrderAndTheBoardPaysIt) {
    StartInTheYard();
    FillAnOrderFromThePalette();
}

// The village's happiness from the filled order brings a parishioner to the chapel on the first day, a day of pride.
TEST_P(WeekHighlightsPlayTest, ASermonBoughtFromThePedlarIsHeldInTheChapel) {
    StartInTheYard();
    TradeWithThePedlar();
    FillAnOrderFromThePalette();
    HoldASermon();
}

TEST_P(WeekHighlightsPlayTest, TheMapTakesTheKeeperFromOneReadMilestoneToTheOther) {
    StartInTheYard();
    TravelBetweenTheMilestones();
}

TEST_P(WeekHighlightsPlayTest, TheAlchemyTableBrewsAPotionFromStudiedHerbs) {
    StartInTheYard();
    BrewAtTheAlchemyTable();
}

// The starting coins pay the guard, whose squad is enough for the meadow.
TEST_P(WeekHighlightsPlayTest, TheFirstFightIsWonWithThePaidGuard) {
    StartInTheYard();
    WinTheFirstFight();
}

INSTANTIATE_TEST_SUITE_P(InEachLanguage, WeekHighlightsPlayTest,
                         testing::Values(PlayLanguage::English, PlayLanguage::German, PlayLanguage::Pack),
                         LanguageTestName);

}  // namespace
}  // namespace hollowmere
