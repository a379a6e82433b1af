/*
 * Checks the arithmetic behind several HUD parts by calling it directly, without showing a window:
 * the smallest visible bar fill, the rounding of resource popups, and the placing and turning of
 * pointers. Most tests run a table of inputs and expected results. The popup tests differ in that
 * reading a value also changes it, so the order of their calls matters.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/UIMagnifyingGlassWidget.h"
#include "game/ui/hud/bars/BarWidgetUtils.h"
#include "game/ui/hud/fights/UIFightingOverlay.h"
#include "game/ui/hud/popups/UIGameResNotificator.h"

namespace hollowmere {
namespace {

TEST(BarWidgetUtilsTest, ASmallFillStaysVisibleAsAboutOnePixel) {
    struct Case {
        int width, current, max, shown;
    };
    // On a bar 30 wide with a maximum of 1000, one pixel is worth 1000 / 30, about 33. So 10 is
    // raised to 33, while 34 and 40 pass unchanged and 0 stays empty. With 5 points on a width of
    // 10, a single point already fills two pixels and needs no raising.
    const Case cases[] = {{30, 10, 1000, 33}, {30, 0, 1000, 0}, {30, 40, 1000, 40}, {30, 34, 1000, 34}, {10, 1, 5, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(BarWigdetUtils::ClampSliderValueToViewableState(c.width, c.current, c.max), c.shown)
            << c.current << " of " << c.max << " on " << c.width;
    }
}

TEST(ResourcePopupTest, OnlyWholeUnitsAreShownAndTheRestWaits) {
    const Ref<UIResElementData> energy =
        New<UIResElementData>("energy", UIGameResDisplayingType::AppearOverTargetType, "energy", 2.7f, nullptr);
    EXPECT_EQ(energy->GetShowValue(), 2);
    // GetShowValue takes the whole units out as it returns them: 2.7 shows 2 and keeps 0.7. A
    // second call would not give the same number.
    EXPECT_NEAR(energy->Value(), 0.7f, 1e-5f);

    const Ref<UIResElementData> loss =
        New<UIResElementData>("insanity", UIGameResDisplayingType::AppearOverTargetType, "insanity", -2.5f, nullptr);
    EXPECT_EQ(loss->GetShowValue(), -2);
    // Losses are cut towards zero, so -2.5 showed -2 and kept -0.5. Another -0.5 completes a whole
    // unit.
    loss->AddValue(-0.5f);
    EXPECT_EQ(loss->GetShowValue(), -1);

    const Ref<UIResElementData> nearlyWhole =
        New<UIResElementData>("energy", UIGameResDisplayingType::AppearOverTargetType, "energy", 2.999995f, nullptr);
    // Plain truncation would show 2 here. A value within a tiny distance of the next unit counts
    // as whole, which absorbs float error.
    EXPECT_EQ(nearlyWhole->GetShowValue(), 3);
}

TEST(ResourcePopupTest, SmallChangesAccumulateUntilAWholeUnit) {
    const Ref<UIGameResNotificatorData> popups = New<UIGameResNotificatorData>();
    // Three additions under one key share one entry: 3 * 0.4 = 1.2, which shows 1 and leaves 0.2.
    for (int i = 0; i < 3; ++i) popups->TryAddFromAccumulator("energy", "energy", 0.4f);
    ASSERT_EQ(popups->ResElementsWithAccumulators().Count(), 1);
    const Ref<UIResElementData> energy = popups->ResElementsWithAccumulators()["energy"];
    EXPECT_EQ(energy->GetShowValue(), 1);
    EXPECT_NEAR(energy->Value(), 0.2f, 1e-5f);

    popups->AddIfNotShowed("energy", "no_energy");
    popups->AddIfNotShowed("energy", "no_energy");
    EXPECT_EQ(popups->ResElementsWithoutAccumulators().Count(), 1) << "a second warning before the first is shown";
}

TEST(WorkMarkerTest, ThePointerTurnsInTwelveClockwiseStepsFromStraightUp) {
    // Turns a compass bearing, clockwise from up, into a vector: bearing 0 gives (0, 1) and
    // bearing 90 gives (1, 0).
    const auto atBearing = [](float degrees) {
        const float radians = (90 - degrees) * Math::DEG_TO_RAD;
        return Vector2{Math::Cos(radians), Math::Sin(radians)};
    };
    // A step spans 30 degrees. Bearings halfway between steps go to the even one: 15 / 30 = 0.5
    // gives 0, and 45 / 30 = 1.5 gives 2. For 345 the result is 11.5, which goes to 12 and wraps
    // round to 0.
    const std::pair<Vector2, int> cases[] = {{{0, 1}, 0},         {{1, 0}, 3},         {{0, -1}, 6},
                                             {{-1, 0}, 9},        {atBearing(15), 0},  {atBearing(45), 2},
                                             {atBearing(345), 0}, {atBearing(330), 11}};
    for (const auto& [direction, index] : cases) {
        EXPECT_EQ(UIMagnifyingGlassWidget::PointerIndexFor(direction), index) << direction.x << ", " << direction.y;
    }
}

TEST(WorkMarkerTest, AnOffScreenMarkerSitsOnTheEdgeAndPointsOutwards) {
    const Rect area{0, 0, 100, 50};
    const Vector2 center = area.Center();
    const Vector2 above = HUD::GetRectEdgeIntersection(center, {50, 500}, area);
    EXPECT_FLOAT_EQ(above.y, 50);
    EXPECT_FLOAT_EQ(above.x, 50);
    EXPECT_EQ(HUD::GetRectEdgeIntersection(center, {60, 30}, area), (Vector2{60, 30})) << "inside stays put";

    const Vector2 up = HUD::GetPointerDirectionFromEdgePosition(above, area);
    EXPECT_NEAR(up.x, 0, 1e-5f);
    EXPECT_NEAR(up.y, 1, 1e-5f);
    const Vector2 topRight = HUD::GetPointerDirectionFromEdgePosition({100, 50}, area);
    // The pointer does not simply follow the line from the centre, which at this corner would lean
    // about 63 degrees from upright.
    EXPECT_NEAR(topRight.x, Math::Sin(30 * Math::DEG_TO_RAD), 1e-5f) << "leans 30 degrees at the corner";
    const Vector2 left = HUD::GetPointerDirectionFromEdgePosition({0, 25}, area);
    EXPECT_NEAR(left.x, -1, 1e-5f);
}

TEST(CaptureBannerTest, ThePointerHasSixSpritesAQuarterAndTurnsInQuarters) {
    const auto atBearing = [](float degrees) {
        const float radians = (90 - degrees) * Math::DEG_TO_RAD;
        return Vector2{Math::Cos(radians), Math::Sin(radians)};
    };
    // Six sprites share a quarter turn, so each covers 15 degrees. Bearing 85 is nearest to a
    // seventh sprite, which does not exist, so it carries over to sprite 0 of the next quarter.
    // Bearing 100 is one quarter plus 10 degrees, nearest to sprite 1.
    const std::pair<float, std::pair<int, int>> cases[] = {{0, {0, 0}},  {30, {2, 0}},  {85, {0, 1}},
                                                           {90, {0, 1}}, {100, {1, 1}}, {270, {0, 3}}};
    for (const auto& [bearing, expected] : cases) {
        EXPECT_EQ(UICaptureBannerWidget::PointerSpriteAndQuarters(atBearing(bearing), 6), expected) << bearing;
    }
}

}  // namespace
}  // namespace hollowmere
