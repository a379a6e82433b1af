#include "support/game/SecondWeekPlay.h"

namespace hollowmere {
namespace {

// The second week in the starter world, played on with the keys and the mouse from the first week's seventh morning,
// which is quit and continued as in the week's own test: what the first week's stock no longer holds comes from the
// pedlar and the well.
using SecondWeekPlayTest = SecondWeekPlay;

TEST_F(SecondWeekPlayTest, TheSecondWeekWithKeysAndMouse) {
    BootToMenu();
    RunFor(1);
    PlayTheFirstDay();
    PlayTheSecondToTheSixthDay();
    QuitAndContinueTheWeek();

    // The seventh day, of pride: the first week's herbs and flasks sold, the meadow and the old road held, a sermon
    // after them, and the old coins of both pay for what the week needs from the pedlar's full cart.
    LeaveTheHut();
    TakeTheFlasksFromTheAlchemistsCrate();
    SellTheWeeksLeftoversToThePedlar({"marsh_herb", "alchemy_flask"});
    ExpectNothingForTheWeekLeftFromTheFirstWeek();
    HoldTheMeadowAndTheOldRoad();
    ComeBackToTheHutDoor();
    HoldASermon();
    SellTheCoinsAndBuyForTheWeek();
    LearnTheSoothingDraughts();
    SleepTheNight();

    // The eighth day: water drawn at the improved well, the pedlar's flask set out in the alchemist's corner, the
    // water's runes studied, and a calm potion brewed from it with the pedlar's herb in his flask.
    LeaveTheHut();
    DrawWaterAtTheWell();
    FollowWay({{7, -1.5f}, {4.8f, -1.5f}, {4.8f, -4.4f}});
    SetOutThePedlarsFlask();
    StudyAtTheSurveyTable("water");
    BrewACalmPotion();
    ComeBackFromTheAlchemistsCorner();
    SleepTheNight();

    // The ninth day: a body of the week raised with the pedlar's collar and fluid.
    LeaveTheHut();
    RaiseABodyWithWhatThePedlarSold();
    SleepTheNight();

    // The tenth morning: the body rose, and four zombies are as many as the resurrection ground holds. The new
    // worker digs clay with the pedlar's pickaxe, and the furnace fires the clay into a stone block.
    LeaveTheHut();
    EXPECT_EQ(Record()->GetResInt("cur_zombies_count"), 4);
    EXPECT_FALSE(MainGame::Instance()->GetGameSave()->perkSystemData->HasPerk("debuff_excessive_zombie"));
    GoToTheMorgue();
    const Ref<ZombieWgoData> digger = TakeTheZombieFromTheTable();
    ASSERT_TRUE(digger) << "the ninth day's body rose in the night";
    PutTheZombieToDigClay(digger);
    FireAStoneBlockFromTheClay();
    EXPECT_EQ(log.ProblemCount(), 0) << Problems();
}

// The second week from the seventh morning as the week's own test leaves it, the meadow not held: the pedlar buys
// the first week's perch and potion, the keeper buys a collar and fluid for each body of the week, and the night
// brings the pedlar's cart back to two copper collars after he bought one. Each day's coins are written to the log.
TEST_F(SecondWeekPlayTest, TheSecondWeeksCollarsComeBackAndItsWorkSells) {
    BootToMenu();
    RunFor(1);
    PlayTheFirstDay();
    PlayTheSecondToTheSixthDay();
    QuitAndContinueTheWeek();
    ASSERT_FALSE(QuestDone("hold_the_meadow"));
    const Ref<Vendor> pedlar = Vendors()->GetVendor("pedlar");

    // The seventh day, of pride: the first week's leftovers, its perch and its potion sold, and the collar and the
    // fluid for the morrow's body bought.
    LeaveTheHut();
    Log::Message("[week two] day 7 begins with {0} coins", Record()->GetResInt("money"));
    ASSERT_GE(Pockets("perch"), 1) << "the first week's catch";
    ASSERT_GE(Pockets("energy_potion"), 1) << "the first week's brew";
    SellTheWeeksLeftoversToThePedlar({"perch", "energy_potion"});
    BuyFromThePedlar({"collar_copper", "embalming_fluid"});
    EXPECT_EQ(pedlar->CurCount("collar_copper"), 1);
    SleepTheNight();

    // The eighth day: the night brought the bought collar back, and the morning's body rises with the one bought on
    // the day of pride; the next body's collar and fluid come from the cart again.
    LeaveTheHut();
    Log::Message("[week two] day 8 begins with {0} coins", Record()->GetResInt("money"));
    EXPECT_EQ(pedlar->CurCount("collar_copper"), 2) << "the night brought a collar back";
    RaiseABodyWithWhatThePedlarSold();
    BuyFromThePedlar({"collar_copper", "embalming_fluid"});
    Log::Message("[week two] day 8 ends with {0} coins", Record()->GetResInt("money"));
    EXPECT_EQ(log.ProblemCount(), 0) << Problems();
}

}  // namespace
}  // namespace hollowmere
