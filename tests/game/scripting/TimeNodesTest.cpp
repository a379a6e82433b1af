/*
 * Runs time nodes in small flow graphs against a real environment engine and checks both their
 * answers and the state of the clock. Answer wraps the steps in a graph, fires its one event and
 * reads the result from the variable "answer" of that script. The clock keeps two times, the one
 * shown and the one saved in its data; fake times change only the first.
 */
#include "engine/graphs/FlowGraph.h"
#include "engine/graphs/FlowRunner.h"
#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Yaml.h"
#include "game/environment/EnvironmentData.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/scripting/GlobalFlowScript.h"
#include "game/scripting/GlobalScriptsManager.h"
#include "support/game/PlayerDataTest.h"

namespace hollowmere {
namespace {

// Scripts that read and set the clock of the environment engine.
class TimeNodesTest : public PlayerDataTest {
protected:
    void SetUp() override {
        PlayerDataTest::SetUp();
        New<SceneObject>("Scripts")->AddComponent<GlobalScriptsManager>();
        clock = Spawn("EnvironmentEngine: {}")->GetComponent<EnvironmentEngine>();
    }

    static Ref<GlobalFlowScript> Start(const std::string& flows) {
        GlobalScriptsManager::RunFlowScript(Read<Ref<FlowGraph>>(ParseYaml("flows: " + flows, "clock.yaml")));
        return GlobalScriptsManager::Instance()->RunningScripts().Last();
    }

    // The answer that the steps leave in the variable "answer".
    static FlowValue Answer(const std::string& steps) {
        // Each call starts a script of its own and reads the variable from that script's runner,
        // so the answer of an earlier call cannot be mistaken for this one. Some tests call it
        // only for what the steps do and ignore the result.
        const Ref<GlobalFlowScript> host = Start("[[OnEvent: go, " + steps + "]]");
        host->FireEvent("go");
        return host->Runner()->Variables()->Get("answer");
    }

    Ref<EnvironmentEngine> clock;
};

TEST_F(TimeNodesTest, ATimeWindowLeavesOutItsBoundsAndMayRunOverMidnight) {
    struct Case {
        float from, to, now;
        const char* expected;
    };
    // From 0.9 to 0.1 the window runs over midnight, so 0.95 and 0.05 lie inside and 0.5 outside.
    // A time equal to the start, 0.2, is outside, and a window whose bounds are equal holds
    // nothing.
    const Case cases[] = {{0.9f, 0.1f, 0.95f, "in"}, {0.9f, 0.1f, 0.05f, "in"}, {0.9f, 0.1f, 0.5f, "out"},
                          {0.2f, 0.4f, 0.3f, "in"},  {0.2f, 0.4f, 0.2f, "out"}, {0.3f, 0.3f, 0.3f, "out"}};
    for (const Case& c : cases) {
        clock->SetTimeOfDay(c.now);
        const std::string steps = Format(
            "Flow_IsTimeInBetween: {{timeFrom: {0}, timeTo: {1}, '<color=green>✔</color>': [SetVariable: {{name: "
            "answer, Value: in}}], '<color=red>✘</color>': [SetVariable: {{name: answer, Value: out}}]}}",
            c.from, c.to);
        EXPECT_EQ(Answer(steps).As<std::string>(), c.expected) << c.from << " " << c.to << " at " << c.now;
    }
}

TEST_F(TimeNodesTest, TheWeekHasSixDaysAndTheBalanceNamesThem) {
    // Days count from 1, so the number is (counter - 1) % 6 + 1: 7 gives 1, and 12 gives 6 instead
    // of 0.
    const std::pair<int, int> days[] = {{6, 6}, {7, 1}, {12, 6}};
    for (const auto& [counter, expected] : days) {
        EXPECT_EQ(EnvironmentData::GetDayNumberFromDay(counter), expected) << counter;
    }
    const int today = EnvironmentData::GetDayNumberFromDay(clock->Data()->Day());
    // "from" and "port" connect the input to an output of another node, here the Number of
    // Flow_GetDayNumber.
    EXPECT_EQ(Answer("SetVariable: {name: answer, Value: {from: {Flow_GetDayNumber: {}}, port: Number}}").As<int>(),
              today);

    // The first day of a game is the day of pride.
    ASSERT_EQ(today, 1);
    const std::pair<const char*, bool> named[] = {{"day_pride", true}, {"day_sloth", false}, {"day_lust", false}};
    for (const auto& [name, isToday] : named) {
        const std::string steps = Format(
            "SetVariable: {{name: answer, Value: {{from: {{Flow_GetDayNumber: {{selectedDay: {0}}}}}, port: "
            "isSelectedDayToday}}}}",
            name);
        EXPECT_EQ(Answer(steps).As<bool>(), isToday) << name;
    }
}

TEST_F(TimeNodesTest, SettingTheClockKeepsTheTimeWithinTheDay) {
    // Times are clamped and do not wrap: 1.4 becomes 1 and not 0.4, and -0.2 becomes 0 and not
    // 0.8.
    for (const auto& [given, expected] : {std::pair{1.4f, 1.0f}, std::pair{-0.2f, 0.0f}}) {
        Answer(Format("Flow_TimeController: {{timeControlType: Set, 'Time [0;1]': {0}}}", given));
        EXPECT_EQ(clock->Data()->TimeOfDay(), expected) << given;
    }
}

TEST_F(TimeNodesTest, AFakeTimeStopsTheClockAndResumingGoesBackToTheSavedTime) {
    clock->SetTimeOfDay(0.3f);
    Answer("Flow_TimeController: {timeControlType: SetFake, 'Time [0;1]': 0.8}");
    EXPECT_TRUE(clock->IsPaused());
    EXPECT_EQ(clock->timeOfDay, 0.8f);
    // The saved time stays at 0.3 under the fake 0.8, which is what allows ResumeFromData to go
    // back to it.
    EXPECT_EQ(clock->Data()->TimeOfDay(), 0.3f);
    Answer("Flow_TimeController: {timeControlType: ResumeFromData}");
    EXPECT_FALSE(clock->IsPaused());
    EXPECT_EQ(clock->timeOfDay, 0.3f);
}

TEST_F(TimeNodesTest, TheHourEventWaitsForTomorrowAndIgnoresFakeTimes) {
    // The time to call, 0.5, has already gone by when the script starts, so moving on to 0.7 must
    // not fire the event.
    clock->SetTimeOfDay(0.6f);
    const Ref<GlobalFlowScript> host = Start(
        "[[{Flow_OnTimeOfDayEvent: {timeToCall: 0.5}}, "
        "SetVariable: {name: fired, Value: {from: {Calculate: {A: {variable: fired}, B: 1}}}}]]");
    // The flow adds 1 to this variable each time it fires, so it needs a number to begin with.
    host->Runner()->Variables()->Set("fired", FlowValue::Of(0));
    const auto fired = [host] { return host->Runner()->Variables()->Get("fired").As<int>(); };

    clock->SetTimeOfDay(0.7f);
    // The fake times cross 0.5, from 0.2 to 0.7, and still must not count.
    clock->SetTimeOfDayFake(0.2f);
    clock->SetTimeOfDayFake(0.7f);
    EXPECT_EQ(fired(), 0);
    // Going back from 0.7 to 0.1 stands for the next day. The clock then reaches 0.5 and passes
    // it, which together fire the event once.
    clock->SetTimeOfDay(0.1f);
    clock->SetTimeOfDay(0.5f);
    clock->SetTimeOfDay(0.55f);
    EXPECT_EQ(fired(), 1);
}

}  // namespace
}  // namespace hollowmere
