/*
 * Checks when scheduled logics fire, by setting the game clock by hand and ticking the system. The
 * schedule lies in the save: Prepare plans or restores it, and TickAt moves the clock and then
 * updates the system once. Times are fractions of a day, and execDay with execTime name the next
 * firing. The clock must be set before Prepare, because first firings are planned from it.
 */
#include "engine/reflect/Cloner.h"
#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Yaml.h"
#include "game/environment/EnvironmentData.h"
#include "game/expressions/MireExpression.h"
#include "game/scripting/CustomGameLogicData.h"
#include "game/scripting/GameLogicsSystem.h"
#include "game/scripting/GameLogicsSystemData.h"
#include "support/game/PlayerDataTest.h"

namespace hollowmere {
namespace {

// The shipped logics: lamps trimmed every half day from 0.75, and a lie-in on sloth's day (the sixth) from 0.3.
class GameLogicsTest : public PlayerDataTest {
protected:
    void SetUp() override {
        PlayerDataTest::SetUp();
        SetClock(1, 0.1f);
    }

    // Replaces the whole environment record, so the clock may jump any distance either way without
    // passing the times between.
    void SetClock(int day, float timeOfDay) {
        const std::string clock = Format("day: {0}\ntimeOfDay: {1}", day, timeOfDay);
        game->gameSave->environmentData = Read<Ref<EnvironmentData>>(ParseYaml(clock, "clock.yaml"));
    }

    void Prepare() { game->gameSave->gameLogicSystemData->PrepareForGame(); }
    // This world has no morgue for the body that the village brings on the third morning.
    void ExpectTheThirdMorningsBodyToFindNoMorgue() {
        log.ExpectError("DeliverBody: no body [villager] or no object [autopsy_table_1]");
    }
    // Gives a null reference for an unknown id, which the tests use to see that a logic was
    // dropped.
    static Ref<GameLogicData> Logic(std::string_view id) {
        return GameLogicsSystem::Data()->gameLogics.Find([&](const auto& logic) { return logic->id == id; });
    }
    // The leading "%" makes the expression read a world parameter, where the shipped logics leave
    // their counts.
    static float WorldPar(std::string_view name) {
        return MireExpression::ParseExpression<MireExpression>("%" + std::string(name))->EvaluateFloat();
    }
    void TickAt(int day, float timeOfDay) {
        SetClock(day, timeOfDay);
        system.CustomUpdate(0.04f);
    }

    GameLogicsSystem system;
};

TEST_F(GameLogicsTest, AFirstFiringThatHasPassedTodayWaitsForTomorrow) {
    struct Case {
        float timeOfDay;
        int execDay;
    };
    // At 0.1 the time 0.75 is still ahead, so day 1 is planned; at 0.8 it has passed, so the day
    // becomes 2 while the time stays 0.75.
    for (const Case& when : {Case{0.1f, 1}, Case{0.8f, 2}}) {
        // Without this the second case would find the schedule planned by the first.
        game->gameSave->gameLogicSystemData->gameLogics.Clear();
        SetClock(1, when.timeOfDay);
        Prepare();
        EXPECT_EQ(Logic("lamp_trimming")->execDay, when.execDay) << when.timeOfDay;
        EXPECT_FLOAT_EQ(Logic("lamp_trimming")->execTime, 0.75f);
    }
}

TEST_F(GameLogicsTest, APeriodicLogicFiresOnItsScheduleAndOnceWhileTheClockStands) {
    Prepare();
    TickAt(1, 0.7f);
    EXPECT_EQ(WorldPar("lamps_trimmed"), 0);
    // Reaching the time exactly is enough to fire. The next firing is 0.75 + 0.5 = 1.25, that is
    // day 2 at 0.25, so the repeated tick finds nothing due.
    TickAt(1, 0.75f);
    TickAt(1, 0.75f);
    EXPECT_EQ(WorldPar("lamps_trimmed"), 1);
    EXPECT_EQ(Logic("lamp_trimming")->execDay, 2);
    EXPECT_FLOAT_EQ(Logic("lamp_trimming")->execTime, 0.25f);

    // A long sleep: one firing per tick until it has caught up.
    ExpectTheThirdMorningsBodyToFindNoMorgue();
    // Due by now are day 2 at 0.25, day 2 at 0.75 and day 3 at 0.25. Three ticks fire one each,
    // and the fourth finds day 3 at 0.75 still ahead: 1 + 3 = 4.
    TickAt(3, 0.3f);
    TickAt(3, 0.31f);
    TickAt(3, 0.32f);
    TickAt(3, 0.33f);
    EXPECT_EQ(WorldPar("lamps_trimmed"), 4);
    EXPECT_EQ(Logic("lamp_trimming")->execDay, 3);
    EXPECT_FLOAT_EQ(Logic("lamp_trimming")->execTime, 0.75f);
}

TEST_F(GameLogicsTest, ADayLogicFiresOnceOnItsWeekdayOnly) {
    Prepare();
    TickAt(5, 0.5f);  // wrath
    TickAt(6, 0.2f);  // sloth, but too early
    EXPECT_EQ(WorldPar("lie_ins"), 0);
    TickAt(6, 0.3f);
    TickAt(6, 0.6f);
    // Day 12 is sloth's day again, six days on. The tick at 0.9 is well past 0.3 but still fires,
    // while the one at 0.6 on day 6 did not fire twice.
    TickAt(12, 0.9f);
    EXPECT_EQ(WorldPar("lie_ins"), 2);
}

TEST_F(GameLogicsTest, ASavedScheduleSkipsWhatItMissedAndDropsLogicsOfNoDefinition) {
    SetClock(10, 0.4f);
    const Ref<GameLogicsSystemData> data = game->gameSave->gameLogicSystemData;
    data->gameLogics.Add(New<GameLogicData>("struck_from_the_balance"));
    // A custom logic carries its callback from code and has no definition, so Prepare drops it
    // like the unknown id. Code that wants one has to add it after Prepare.
    data->gameLogics.Add(New<CustomGameLogicData>("pond_restore", 0.1f, Callback<>()));
    Prepare();
    EXPECT_FALSE(Logic("struck_from_the_balance"));
    EXPECT_FALSE(Logic("pond_restore"));
    EXPECT_EQ(Logic("lamp_trimming")->execDay, 10);
    EXPECT_FLOAT_EQ(Logic("lamp_trimming")->execTime, 0.75f);
}

TEST_F(GameLogicsTest, AScheduleGoesOnWhereItStoodAfterSavingAndContinuing) {
    Prepare();
    TickAt(1, 0.75f);
    const Ref<GameSave> save = game->gameSave;
    // The copy stands in for saving and loading. A schedule planned afresh would start at 0.75, so
    // the 0.25 below can only come from the copy.
    save->gameLogicSystemData = CloneSavedState(save->gameLogicSystemData);
    Prepare();
    EXPECT_EQ(Logic("lamp_trimming")->execDay, 2);
    EXPECT_FLOAT_EQ(Logic("lamp_trimming")->execTime, 0.25f);
    TickAt(1, 0.75f);
    EXPECT_EQ(WorldPar("lamps_trimmed"), 1);
    TickAt(2, 0.25f);
    EXPECT_EQ(WorldPar("lamps_trimmed"), 2);
}

TEST_F(GameLogicsTest, ACustomLogicCountsItsPeriodFromItsFiring) {
    Prepare();
    int refills = 0;
    const Ref<CustomGameLogicData> pond =
        New<CustomGameLogicData>("pond_restore", 0.1f, Callback<>{Unowned, [&refills] { ++refills; }});
    // Init counts the period from the current clock, so the clock is set first: 0.84 + 0.1 makes
    // the first firing due at 0.94.
    SetClock(3, 0.84f);
    ExpectTheThirdMorningsBodyToFindNoMorgue();
    pond->Init();
    GameLogicsSystem::Data()->gameLogics.Add(pond);
    TickAt(3, 0.93f);
    EXPECT_EQ(refills, 0);
    TickAt(3, 0.95f);
    EXPECT_EQ(refills, 1);
    EXPECT_EQ(pond->execDay, 4);
    // The tick that fired stood at 0.95, and 0.95 + 0.1 runs over into day 4 at 0.05. Counting
    // from the due time 0.94 would give 0.04, which the tolerance rejects.
    EXPECT_NEAR(pond->execTime, 0.05f, 1e-4f);
}

}  // namespace
}  // namespace hollowmere
