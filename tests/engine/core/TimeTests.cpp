/*
 * Drives the engine's clocks and dates by hand: frame lengths are passed in as numbers, so no test
 * waits for real time. The clocks are static and shared, which is why the fixture resets them on
 * both sides of a test.
 */
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

int StepsInFrame(float seconds) {
    Time::BeginFrame(seconds);
    int steps = 0;
    while (Time::NextPhysicsStep()) ++steps;
    return steps;
}

// Each test starts from fresh clocks and leaves them so, with the real date.
class ClockTest : public testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    void TearDown() override {
        DateTime::SetNow(std::nullopt);
        Time::Reset();
    }
};

using TimeTest = ClockTest;
using DateTimeTest = ClockTest;

TEST_F(TimeTest, PhysicsStepsFollowScaledTime) {
    // Two steps in 0.05 s mean a step is longer than 0.0166 s, so the next frame's 0.015 s fills
    // one only with the remainder carried over.
    EXPECT_EQ(StepsInFrame(0.05f), 2);
    EXPECT_EQ(StepsInFrame(0.015f), 1);
    // A frame of a whole minute is cut to 16 steps.
    EXPECT_EQ(StepsInFrame(60), 16);
    Time::SetTimeScale(0);
    EXPECT_EQ(StepsInFrame(1), 0);
    EXPECT_EQ(Time::UnscaledDeltaTime(), 1);
}

TEST_F(DateTimeTest, AnInjectedDateRunsWithTheRealClock) {
    Time::SetRealClock(Time::UnscaledTimeAsDouble);
    DateTime::SetNow(DateTime(2024, 2, 28, 23, 59, 59));
    Time::BeginFrame(2);
    // Two seconds past 23:59:59 is one second into the leap day, and hour 0 is written as 12 AM.
    EXPECT_EQ(DateTime::Now().ToString("ddd d MMMM yyyy, h:mm:ss tt"), "Thu 29 February 2024, 12:00:01 AM");
}

TEST_F(DateTimeTest, ReadsAndWritesText) {
    const DateTime date(2031, 12, 24, 18, 5, 9);
    for (const char* pattern : {"G", "o", "u", "dd.MM.yyyy HH:mm:ss", "M/d/yyyy h:mm:ss tt"}) {
        EXPECT_EQ(DateTime::Parse(date.ToString(pattern)), date) << pattern;
    }
    for (const char* bad : {"", "2031-02-30", "2031-01-01 24:00"}) EXPECT_THROW(DateTime::Parse(bad), FormatException);
    EXPECT_EQ(DateTime(2000, 1, 1).ToUnixSeconds(), 946'684'800);
    EXPECT_EQ(Format("{:s} {:s}", DateTime::MIN, DateTime::MAX), "0001-01-01T00:00:00 9999-12-31T23:59:59");
    EXPECT_EQ(TimeSpan::FromSeconds(125).ToString("m\\:ss"), "2:05");
}

}  // namespace
}  // namespace engine
