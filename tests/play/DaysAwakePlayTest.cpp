#include "game/environment/EnvironmentData.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/gameflow/MainGame.h"
#include "game/gameflow/UpdateManager.h"
#include "game/player/EnergySystem.h"
#include "game/player/PlayerResSystems.h"
#include "support/game/SaveAsOnWaking.h"
#include "support/game/YardWorkersWeek.h"

namespace hollowmere {
namespace {

// A keeper whose days are too light to tire him still ends each of them in bed with a save: nothing that he did since
// the last morning is lost when he leaves for the menu.
class DaysAwakePlayTest : public YardWorkersWeek {
protected:
    DaysAwakePlayTest() { picturePrefix = "days_awake_"; }

    static constexpr int SEVENTH_DAY = 7;

    static Ref<EnvironmentData> Clock() { return EnvironmentEngine::Instance()->Data(); }
    static float AbsoluteTime() { return static_cast<float>(Clock()->Day()) + Clock()->TimeOfDay(); }

    // The nights pass as the clock ends its days, up to the seventh, whose morning is saved as waking saves it.
    static void TurnToTheSeventhMorning() {
        while (Clock()->Day() < SEVENTH_DAY) {
            Clock()->AddToDay();
            EnvironmentEngine::OnNewDayStarted(Clock()->Day());
            EnvironmentEngine::OnNewDayStartedWithDayNumber(Clock()->CurrentDayNumber());
        }
        SaveAsOnWaking(MainGame::Instance()->saveSlotData, MainGame::Instance()->gameSave);
    }

    // The keeper stands about while the day goes by as fast as a night's sleep makes it go, every system running.
    void StandAboutUntil(int day, float timeOfDay) {
        const float until = static_cast<float>(day) + timeOfDay;
        const float realSeconds =
            (until - AbsoluteTime()) * EnvironmentEngine::Instance()->gameplayDayInMinutes * 60 / FAST_TIME;
        MainGame::GetUpdateManager()->SetTimeSpeedMultiplier(FAST_TIME);
        RunUntil([&] { return AbsoluteTime() >= until; }, realSeconds + 5);
        MainGame::GetUpdateManager()->SetTimeSpeedMultiplier(1);
    }

    // A day's small gain, which costs no strength: something taken from the yard's chest.
    void TakeFromTheChest(std::string_view itemId) {
        OpenTheChest();
        MoveAcross(itemId, "Content/Right/");
        LeaveTheWindow();
    }

    // Into the hut and to the bed, as every night; the first night's quest may still wait for another day.
    void GoToBedInTheHut() {
        WalkUpTo("hut_door");
        PressInteraction();
        RunUntil([] { return Position().x < -60 && HasControl() && !MireUI::Get<UIFade>()->IsFadeShowing(); }, 20);
        WalkUpTo("bed");
        PressInteraction();
        const Ref<EnergySystem> energy = Record()->energySystem;
        RunUntil([&] { return energy->IsSleeping(); }, 3);
        Look("asleep");
        RunUntil([&] { return !energy->IsSleeping() && HasControl(); }, 90);
    }

    static constexpr float FAST_TIME = EnergySystem::TIME_MULTIPLIER_WHILE_SLEEP;
};

// From the seventh morning two days go by with the keeper never tired: he stays up through the seventh night and the
// eighth, and late in the ninth night goes to bed with his energy full. He sleeps, the morning is saved, and the game
// left for the menu and continued has all that the two days gave him.
TEST_F(DaysAwakePlayTest, TwoDaysWithoutTiringEndInBedWithASaveThatTheMenusContinueKeeps) {
    StartANewGameFromTheMenu();
    LeaveTheCellarByTheLadder();
    TalkToThePedlar();
    TurnToTheSeventhMorning();

    TakeFromTheChest("berries");
    StandAboutUntil(SEVENTH_DAY + 1, 0.5f);
    TakeFromTheChest("hammer");
    StandAboutUntil(SEVENTH_DAY + 2, 0.1f);
    ASSERT_GT(Pockets("berries"), 0);
    ASSERT_EQ(Pockets("hammer"), 1);
    const int berries = Pockets("berries");
    EXPECT_TRUE(PlayerEnergyGameResSystem::GetSystem()->HasMax()) << "standing about tires nobody";
    EXPECT_FALSE(EnergySystem::HasLackOfSleep()) << "not two whole days awake yet";
    ASSERT_EQ(EnvironmentEngine::Instance()->GetTimeOfDayType(), TimeOfDayType::Night);

    GoToBedInTheHut();
    EXPECT_EQ(Clock()->Day(), SEVENTH_DAY + 2);
    EXPECT_TRUE(IsDaytime()) << "he slept until the morning";
    const WeekState morning = Now();
    const std::vector<uint8_t> morningSave = BodyOf(MainGame::Instance()->GetSaveSlotData());

    LeaveForTheMenu();
    RunFor(1);
    StartAGameBy([this] { Choose(FindShown("Column/Continue")); });
    RunFor(0.5f);
    Look("continued_on_the_ninth_morning");
    ExpectTheSame(Now(), morning);
    EXPECT_EQ(Pockets("berries"), berries) << "the seventh day's berries are still in his pockets";
    EXPECT_EQ(Pockets("hammer"), 1) << "and the eighth day's hammer";
    EXPECT_TRUE(BodyOf(MainGame::Instance()->GetSaveSlotData()) == morningSave) << "the morning's save is continued";
}

}  // namespace
}  // namespace hollowmere
