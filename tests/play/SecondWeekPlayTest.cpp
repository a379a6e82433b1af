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
// brings the pedlar's cart back to two copper collars after he bought one. The village's order of planks and the wood's
// logs sold at the warehouse palette pay the town guard, who holds the meadow; a milestone is travelled to by the keys,
// the well's blue knowledge goes into Crop Lore, and the next day of pride has its sermon. Each day's coins are written
// to the log.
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
    const int dayOfPride = Clock()->CurrentDayNumber();
    const int seventhDay = Clock()->Day();
    LogTheCoins("day 7 begins");
    ASSERT_GE(Pockets("perch"), 1) << "the first week's catch";
    ASSERT_GE(Pockets("energy_potion"), 1) << "the first week's brew";
    SellTheWeeksLeftoversToThePedlar({"perch", "energy_potion"});
    BuyFromThePedlar({"collar_copper", "embalming_fluid"});
    EXPECT_EQ(pedlar->CurCount("collar_copper"), 1);
    SleepTheNight();

    // The eighth day: the night brought the bought collar back, and the morning's body rises with the one bought on
    // the day of pride; the next body's collar and fluid come from the cart again. The village's order of planks is
    // sawn and handed in, and the wood's logs go to the palette for the evening to buy.
    LeaveTheHut();
    LogTheCoins("day 8 begins");
    EXPECT_EQ(pedlar->CurCount("collar_copper"), 2) << "the night brought a collar back";
    RaiseABodyWithWhatThePedlarSold();
    BuyFromThePedlar({"collar_copper", "embalming_fluid"});
    LogTheCoins("day 8 after the pedlar");
    TakeTheOrderForPlanks();
    SawPlanksAtTheWorkbench(2);
    HandInThePlanksAtThePalette();
    CollectThePayForTheOrder();
    SellTheWoodsLogsAtThePalette();
    SleepTheNight();

    // The ninth day: the evening's coins from the board pay the guard, and the meadow and the old road are held. The
    // last log's planks mend the pedlar's cart, which brings the farming techs to light, the risen zombie leaves the
    // table for the caretakers' post, and the map takes the keeper from the east milestone home.
    LeaveTheHut();
    TakeTheBoardsMoney();
    LogTheCoins("day 9 begins");
    ASSERT_GE(Record()->GetResInt("money"), 50) << "the week's work pays the guard";
    SawPlanksAtTheWorkbench(1);
    MendThePedlarsCart();
    GoToTheMorgue();
    ASSERT_TRUE(TakeTheZombieFromTheTable()) << "the eighth day's body rose in the night";
    PutTheZombieAtTheCaretakersPost();
    HoldTheMeadowAndTheOldRoad();
    ComeBackToTheHutDoor();
    TravelBetweenTheMilestones();
    SleepTheNight();

    // The tenth day: the body bought for on the eighth rises with its collar, and the improved well's water teaches
    // the blue knowledge that Crop Lore asks.
    LeaveTheHut();
    LogTheCoins("day 10 begins");
    RaiseABodyWithWhatThePedlarSold();
    DrawWaterAtTheWell();
    LearnTheFarmingTechs();
    SleepUntilTheDayOfPride(dayOfPride);

    // The next day of pride: the meadow held, its sermon is preached.
    LeaveTheHut();
    EXPECT_EQ(Clock()->Day(), seventhDay + EnvironmentData::DAYS_IN_WEEK) << "a week after the last day of pride";
    LogTheCoins("the day of pride begins");
    HoldASermon();
    EXPECT_EQ(log.ProblemCount(), 0) << Problems();
}

}  // namespace
}  // namespace hollowmere
