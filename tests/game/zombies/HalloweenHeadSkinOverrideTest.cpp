#include "engine/render/Sprite.h"
#include "game/zombies/HalloweenHeadSkinOverride.h"
#include "game/zombies/TemporaryEventDates.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

// The gardeners' four heads under a straw hat, which the post picks by the head a zombie was raised with.
constexpr int GARDENER_HEADS_FROM = 1800;

class HalloweenHeadsTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        const Ref<HalloweenHeadSkinOverride> heads = New<HalloweenHeadSkinOverride>();
        heads->headReplacements.Add({42, 7});
        HalloweenHeadSkinOverride::SetReference(heads);
    }

    void TearDown() override {
        DateTime::SetNow(std::nullopt);
        HalloweenHeadSkinOverride::SetReference(nullptr);
        SceneTest::TearDown();
    }
};

// From 24 October to 7 November a replaced head shows as its replacement, a drop icon in four digits.
TEST_F(HalloweenHeadsTest, TheEventShowsReplacedHeadsOnlyOnItsDays) {
    const struct {
        DateTime day;
        bool isEvent;
    } days[] = {{{2031, 10, 23}, false}, {{2031, 10, 24}, true}, {{2031, 11, 7}, true}, {{2031, 11, 8}, false}};
    for (const auto& [day, isEvent] : days) {
        SCOPED_TRACE(day.ToString("d"));
        DateTime::SetNow(day);
        EXPECT_EQ(TemporaryEventDates::IsHalloweenEvent(), isEvent);
        EXPECT_EQ(HalloweenHeadSkinOverride::Resolve(42), isEvent ? 7 : 42);
        EXPECT_EQ(HalloweenHeadSkinOverride::IsReplaced(42), isEvent);
        EXPECT_EQ(HalloweenHeadSkinOverride::ResolveDropIconId("42"), isEvent ? "0007" : "42");
        EXPECT_EQ(HalloweenHeadSkinOverride::Resolve(5), 5) << "a head without replacement";
        EXPECT_EQ(HalloweenHeadSkinOverride::ResolveDropIconId("skull"), "skull") << "not a number";
    }
}

using ShippedHalloweenHeadsTest = SceneTest;

// The shipped list is found: during the event the first raised head shows as a gourd, and a head it does not name
// stays as it is.
TEST_F(ShippedHalloweenHeadsTest, DuringTheEventTheShippedListShowsItsHeadsAsGourds) {
    DateTime::SetNow(DateTime(2031, 10, 31));
    EXPECT_EQ(HalloweenHeadSkinOverride::Resolve(1050), 1900);
    EXPECT_EQ(HalloweenHeadSkinOverride::ResolveDropIconId("1050"), "1900");
    EXPECT_EQ(HalloweenHeadSkinOverride::Resolve(42), 42);
    EXPECT_EQ(HalloweenHeadSkinOverride::ResolveDropIconId("0042"), "0042");
    DateTime::SetNow(std::nullopt);
}

// Each gourd the shipped list names is drawn, on a figure and on a zombie lying on the grass, and is a head of its own
// rather than one that the gardeners' post gives its gardener.
TEST_F(ShippedHalloweenHeadsTest, EveryShippedGourdIsDrawnAndWornByNoStation) {
    const Ref<HalloweenHeadSkinOverride> shipped = HalloweenHeadSkinOverride::Instance();
    ASSERT_TRUE(shipped);
    ASSERT_FALSE(shipped->headReplacements.IsEmpty());
    for (const HeadReplacement& replacement : shipped->headReplacements.Snapshot()) {
        const int gourd = replacement.displayHeadId;
        SCOPED_TRACE(gourd);
        EXPECT_TRUE(Sprite::Exists(Format("{0}_hed_static_down", gourd)));
        EXPECT_TRUE(Sprite::Exists(Format("i_zombie_lying_{0}", gourd)));
        EXPECT_FALSE(gourd >= GARDENER_HEADS_FROM && gourd < GARDENER_HEADS_FROM + 4) << "a gardener's head";
    }
}

TEST(EventDates, ARangeOverTheNewYearHoldsBothEnds) {
    const auto inRange = [](DateTime day) {
        return TemporaryEventDates::IsMonthDayInInclusiveRange(day, 12, 20, 1, 10);
    };
    EXPECT_TRUE(inRange({2031, 12, 31}));
    EXPECT_TRUE(inRange({2032, 1, 5}));
    EXPECT_FALSE(inRange({2032, 1, 15}));
}

}  // namespace
}  // namespace hollowmere
