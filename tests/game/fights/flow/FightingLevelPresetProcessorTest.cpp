/*
 * Plays scripted presets through the processor and checks which enemies it asks for, at what time,
 * and which events it raises. A preset holds lines that run together, and a line holds phases that
 * run one after another. The fixture's handlers write events and requests into lists, so tests can
 * compare order as well as content. Time moves only when a test steps it, apart from phases of no
 * length, which are played inside StartPreset itself.
 */
#include <gtest/gtest.h>

#include "game/fights/flow/FightingLevelPresetProcessor.h"
#include "game/gameflow/MainGame.h"
#include "support/SceneTest.h"
#include "support/game/FightScripts.h"

namespace hollowmere {
namespace {

// Makes a phase with one kind of enemy. The burst size is how many are asked for at a time, and
// tests that leave it at -1 get the whole count in a single request.
Ref<FightingPhaseData> Enemies(int seconds, std::string id, int count, int burst = -1) {
    const Ref<FightingPhaseSpawnEnemiesData> phase = New<FightingPhaseSpawnEnemiesData>();
    phase->duration = seconds;
    phase->spitSpawnSize = burst;
    phase->enemies.Add({std::move(id), count});
    return phase;
}

// A processor that writes down what it reports, in the order it reports it.
class FightingLevelPresetProcessorTest : public SceneTest {
protected:
    void SetUp() override {
        processor = New<SceneObject>("Processor")->AddComponent<FightingLevelPresetProcessor>();
        processor->OnPresetStarted.Add({Unowned, [this] { events.Add("started"); }});
        processor->OnPresetFinished.Add({Unowned, [this] { events.Add("finished"); }});
        processor->OnProgressChanged.Add({Unowned, [this](float progress) { lastProgress = progress; }});
        // The line is left out of the record; tests that care about lines read the processor's
        // counts by line instead.
        processor->OnEnemiesSpawn.Add({Unowned, [this](std::string id, int count, Ref<FightingLineData> line) {
                                           requests.Add(Format("{0}x{1}", id, count));
                                       }});
    }

    void TearDown() override {
        // The pause flag is static and outlives the fixture, so a test that fails while paused
        // would otherwise freeze the clock of the next one.
        MainGame::SetIsGamePaused(false);
        SceneTest::TearDown();
    }

    Ref<FightingLevelPreset> Preset(std::initializer_list<Ref<FightingLineData>> lines) {
        const Ref<FightingLevelPreset> preset = New<FightingLevelPreset>();
        for (const Ref<FightingLineData>& line : lines) preset->lines.Add(line);
        return preset;
    }

    Ref<FightingLevelPresetProcessor> processor;
    List<std::string> events;
    List<std::string> requests;
    // Starts below the range of real progress, so a reported 0 can be told from no report at all.
    float lastProgress = -1;
};

// No time is stepped, so both events and the progress of 0 must come from within StartPreset.
TEST_F(FightingLevelPresetProcessorTest, APresetWithoutLinesFinishesInsideItsStart) {
    processor->StartPreset(Preset({}));

    EXPECT_EQ(events, (List<std::string>{"started", "finished"}));
    EXPECT_EQ(lastProgress, 0);
    EXPECT_FALSE(processor->IsPlaying());
}

// The short line takes 0 seconds and the long one 1 + 1 = 2, so the total is 2. At 1.5 seconds the
// spitters, due at 1, have been asked for; at 2.5 the run is over. The reported progress is a
// fraction and ends at 1, while CurrentProgress is in seconds and stops at the total of 2 despite
// the extra half second.
TEST_F(FightingLevelPresetProcessorTest, LinesPlaySideBySideAndTheRunEndsWithTheLongest) {
    const Ref<FightingLineData> shortLine = Script({Enemies(0, "zmb_biter", 2), Pause(0)});
    const Ref<FightingLineData> longLine = Script({Pause(1), Enemies(1, "zmb_spitter", 3)});
    processor->StartPreset(Preset({shortLine, longLine}));

    EXPECT_EQ(requests, (List<std::string>{"zmb_biterx2"})) << "phases of no time flush at once";
    EXPECT_EQ(processor->TotalDuration(), 2);
    StepSeconds(1.5f);
    EXPECT_EQ(requests, (List<std::string>{"zmb_biterx2", "zmb_spitterx3"}));
    EXPECT_TRUE(processor->IsPlaying());
    StepSeconds(1);

    EXPECT_EQ(events, (List<std::string>{"started", "finished"}));
    EXPECT_EQ(lastProgress, 1);
    EXPECT_EQ(processor->CurrentProgress(), 2);
    EXPECT_EQ(processor->SpawnedEnemiesCountByLine()[0], 2);
    EXPECT_EQ(processor->SpawnedEnemiesCountByLine()[1], 3);
}

// The bursts of a phase are spread over its time: the first as it begins, the last as its time runs out.
TEST_F(FightingLevelPresetProcessorTest, BurstsComeEvenlyFromThePhasesStartToItsEnd) {
    // Five enemies in bursts of two make three bursts of 2, 2 and 1, at 0, 10 and 20 seconds. The
    // closing pause keeps the run going past 20, so the last burst can be seen at 20.5.
    processor->StartPreset(Preset({Script({Enemies(20, "zmb_biter", 5, 2), Pause(5)})}));
    const auto asked = [&] { return processor->SpawnedEnemiesCountByLine().GetOrDefault(0); };
    const struct {
        float at;
        int asked;
    } expected[] = {{0.5f, 2}, {9.5f, 2}, {10.5f, 4}, {19.5f, 4}, {20.5f, 5}};
    float now = 0;
    for (const auto& [at, count] : expected) {
        // Times in the table count from the start, so only the difference is stepped: 0.5, then 9,
        // 1, 9 and 1 seconds.
        StepSeconds(at - now);
        now = at;
        EXPECT_EQ(asked(), count) << "at " << at << " seconds";
    }
}

TEST_F(FightingLevelPresetProcessorTest, APausedGameHoldsTheClockAndTheWaves) {
    processor->StartPreset(Preset({Script({Pause(1), Enemies(1, "zmb_biter", 1)})}));
    StepSeconds(0.5f);
    const float before = processor->CurrentProgress();
    MainGame::SetIsGamePaused(true);
    // Five seconds would outlast the whole two-second script, so a clock that kept running could
    // not go unnoticed. After the pause one more second brings the clock to 1.5, past the wave due
    // at 1.
    StepSeconds(5);

    EXPECT_EQ(processor->CurrentProgress(), before);
    EXPECT_TRUE(requests.IsEmpty());
    MainGame::SetIsGamePaused(false);
    StepSeconds(1);
    EXPECT_EQ(requests, (List<std::string>{"zmb_biterx1"}));
}

// The phase has no length, so it is handled during the start. Its 4 enemies enter the line's count
// although no request goes out, which means the count is not a tally of requests.
TEST_F(FightingLevelPresetProcessorTest, ADisabledLineRunsItsTimeAndCountsButAsksForNobody) {
    const Ref<FightingLineData> line = Script({Enemies(0, "zmb_biter", 4)});
    line->isEnabled = false;
    processor->StartPreset(Preset({line}));

    EXPECT_TRUE(requests.IsEmpty());
    EXPECT_EQ(processor->SpawnedEnemiesCountByLine()[0], 4);
}

TEST_F(FightingLevelPresetProcessorTest, StoppingEndsTheRunWithoutItsFinishAndAStartBeginsAfresh) {
    processor->StopPreset();
    EXPECT_TRUE(events.IsEmpty()) << "an idle processor changes nothing";

    const Ref<FightingLevelPreset> preset = Preset({Script({Enemies(0, "zmb_biter", 1), Pause(10)})});
    processor->StartPreset(preset);
    StepSeconds(1);
    processor->StopPreset();
    // Longer than the ten seconds of the script, so a run that had merely been hidden would report
    // its finish here.
    StepSeconds(20);

    EXPECT_EQ(events, (List<std::string>{"started"}));
    EXPECT_FALSE(processor->IsPlaying());
    EXPECT_EQ(processor->CurrentProgress(), 0);
    EXPECT_FALSE(processor->CurrentPreset());

    processor->StartPreset(preset);
    // Starting over a running preset drops the first run without a finish. Together with the start
    // before the stop this gives three starts, and only the last run reaches its end after 11
    // seconds.
    processor->StartPreset(preset);
    EXPECT_EQ(processor->SpawnedEnemiesCountByLine()[0], 1) << "a restart clears the counts";
    StepSeconds(11);
    EXPECT_EQ(events, (List<std::string>{"started", "started", "started", "finished"}));
}

}  // namespace
}  // namespace hollowmere
