#include <gtest/gtest.h>

#include <limits>

#include "game/net/commands/GuestWatch.h"

namespace hollowmere {
namespace {

constexpr float INF = std::numeric_limits<float>::infinity();
constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();

// How far the keeper may be seen to go from the start at once, and after waiting that long.
TEST(GuestWatchTest, BelievesOnlyWhatTheKeepersWalkCouldCover) {
    struct Case {
        const char* what;
        Vector3 to;
        double at;
        bool isBelieved;
    };
    const float reach = GuestWatch::TOP_SPEED * GuestWatch::LAG_SECONDS;
    const Case cases[] = {
        {"a step", {1, 0, 0}, 0, true},
        {"a lagging guest's second of walking", {GuestWatch::TOP_SPEED, 0, 0}, 0, true},
        {"a leap beyond any lag", {reach + 1, 0, 0}, 0, false},
        {"the same leap, however long he waited", {reach + 1, 0, 0}, 100, false},
        {"height alone", {0, 50, 0}, 0, true},
        {"not a number", {NOT_A_NUMBER, 0, 0}, 0, false},
        {"infinitely far", {0, 0, INF}, 0, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        GuestWatch watch;
        watch.PlaceAt({});
        watch.TakeMove({}, 0);
        EXPECT_EQ(watch.TakeMove(test.to, test.at), test.isBelieved);
        EXPECT_EQ(watch.Position().x, test.isBelieved ? test.to.x : 0);
    }
}

// The allowance is spent by walking and fills again with time, so that a steady walk never runs dry.
TEST(GuestWatchTest, TheWalkAllowanceIsSpentAndRefilled) {
    GuestWatch watch;
    watch.PlaceAt({});
    const float reach = GuestWatch::TOP_SPEED * GuestWatch::LAG_SECONDS;
    EXPECT_TRUE(watch.TakeMove({reach - 1, 0, 0}, 10));
    EXPECT_FALSE(watch.TakeMove({reach + 2, 0, 0}, 10)) << "the allowance is spent";
    EXPECT_TRUE(watch.TakeMove({reach + 2, 0, 0}, 11));
    for (int frame = 1; frame <= 600; ++frame) {
        const float x = reach + 2 + 4.5f * static_cast<float>(frame) / 60;
        ASSERT_TRUE(watch.TakeMove({x, 0, 0}, 11 + frame / 60.0)) << frame;
    }
}

// A dozen swings are in hand, then one each swing of the tool; a burst takes no more.
TEST(GuestWatchTest, SwingsComeAtTheToolsPace) {
    GuestWatch watch;
    watch.PlaceAt({});
    int taken = 0;
    for (int hit = 0; hit < 1000; ++hit) taken += watch.TakeSwing(5) ? 1 : 0;
    EXPECT_EQ(taken, static_cast<int>(GuestWatch::SWINGS_IN_HAND));
    EXPECT_FALSE(watch.TakeSwing(5 + GuestWatch::SWING_SECONDS / 2));
    EXPECT_TRUE(watch.TakeSwing(5 + GuestWatch::SWING_SECONDS));
    EXPECT_FALSE(watch.TakeSwing(5 + GuestWatch::SWING_SECONDS));
}

}  // namespace
}  // namespace hollowmere
