#include "game/definitions/ItemDef.h"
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

// The pedlar's full cart shows a few rows at a time. The week's buy of a ware below its fold turns the wheel over the
// list until the ware is shown, then moves it into the deal; a click where its hidden cell lies would reach nothing.
class WeekTradeBelowTheFoldPlayTest : public WeekHighlights {
protected:
    // The last ware that the pedlar sells and the pointer cannot reach where it lies; empty when all are shown.
    static std::string LastWareOutOfView(const Ref<MultiInventoryWidget>& wares) {
        const Ref<Vendor> pedlar = Vendors()->GetVendor("pedlar");
        std::string hidden;
        for (const Ref<InventoryWidget>& grid : wares->DrawnInventories()) {
            for (const Ref<UIItemCell>& cell : grid->Cells()) {
                const Ref<Item> shown = cell->DisplayingItem();
                if (!shown || shown->IsEmpty() || !pedlar->CanSellItemToPlayer(shown->Definition())) continue;
                if (!IsHitAtItsMiddle(cell->GetSceneObject())) hidden = shown->id;
            }
        }
        return hidden;
    }

    static int InTheDeal(const Ref<UIVendorWindow>& window, std::string_view itemId) {
        int pieces = 0;
        for (const Ref<UIItemCell>& cell : window->BuyDealInventoryWidget()->Cells()) {
            const Ref<Item> shown = cell->DisplayingItem();
            if (shown && shown->id == itemId) pieces += shown->Count();
        }
        return pieces;
    }
};

TEST_F(WeekTradeBelowTheFoldPlayTest, AWareBelowTheListsFoldIsScrolledToAndMovedIntoTheDeal) {
    BootToMenu();
    StartANewGameFromTheMenu();
    LeaveTheCellarByTheLadder();
    TalkToThePedlar();
    Vendors()->GetVendor("pedlar")->ForceLevelUp();  // his full cart, as the second week finds it
    const Ref<UIVendorWindow> window = OpenThePedlarsWares();
    ASSERT_TRUE(window);
    const std::string ware = LastWareOutOfView(window->VendorInventoryWidget());
    ASSERT_FALSE(ware.empty()) << "the pedlar's list is longer than its view";

    MoveOneIntoTheDeal(window->VendorInventoryWidget(), ware);
    EXPECT_TRUE(IsHitAtItsMiddle(CellIn(window->VendorInventoryWidget(), ware)->GetSceneObject()))
        << ware << " was scrolled into view";
    EXPECT_EQ(InTheDeal(window, ware), 1) << ware;
    Look("ware_below_the_fold_in_the_deal");
}

INSTANTIATE_TEST_SUITE_P(InEachLanguage, WeekHighlightsPlayTest,
                         testing::Values(PlayLanguage::English, PlayLanguage::German, PlayLanguage::Pack),
                         LanguageTestName);

}  // namespace
}  // namespace hollowmere
