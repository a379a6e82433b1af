/*
 * Pins how garden plots shape the walking graph: which records count as plots, which ground a plot
 * covers, how an approach point is linked to a walkway, and how points under a plot are switched
 * off and on. The early tests call the functions on bare records and points. The occupancy test
 * needs a started world, because RefreshAround is handed only the plot and finds the points in the
 * world's own points data. It relies on the same edge rule that the rectangle test sets.
 */
#include "game/crafting/GardenBedNavigation.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/navigation/graphs/GdPointsData.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "support/game/BalanceTest.h"
#include "support/game/WorldDataTest.h"

namespace hollowmere {
namespace {

// Beds and vines are plots; anything else, and a build preview of a bed, are not.
TEST_F(BalanceTest, OnlyPlacedBedsAndVinesAreGardenPlots) {
    UseBalance(R"(
wgoDefs:
  - {id: bed_of_leeks, wgoGroup: garden_bed}
  - {id: vine_row, wgoGroup: vineyard_objects}
  - {id: oak, wgoGroup: trees}
)");
    // The fifth constructor argument marks a build preview, which is refused even though its id
    // belongs to a bed. A null record must answer false instead of being read.
    const struct {
        Ref<WgoData> record;
        bool isPlot;
    } cases[] = {
        {New<WgoData>("bed_of_leeks", Vector3()), true},
        {New<WgoData>("vine_row", Vector3()), true},
        {New<WgoData>("oak", Vector3()), false},
        {New<WgoData>("bed_of_leeks", Vector3(), "", "", true), false},
        {nullptr, false},
    };
    for (const auto& [record, isPlot] : cases) {
        EXPECT_EQ(GardenBedNavigation::IsGardenPlot(record), isPlot) << (record ? record->id : "none");
    }
}

namespace Navigation = GardenBedNavigation;

// Links are recorded by instance id, so each point in a test needs its own number. A point without
// a tag serves as a plain walkway.
Ref<GDPointData> Waypoint(int instanceId, Vector3 position, std::string tag = {}) {
    return New<GDPointData>(Format("p{0}", instanceId), std::move(tag), instanceId, position, Direction::Down, "Home",
                            true, true);
}

// A bed without collision or bounds covers 1.2 by 1.5 around itself, closed at the low edges and open at the high.
TEST_F(BalanceTest, APlotWithoutBoundsCoversItsDefaultRectangleClosedBelowAndOpenAbove) {
    UseBalance("wgoDefs: [{id: bed_of_leeks, wgoGroup: garden_bed}]");
    // The rectangle is centred on the position: 10 - 1.2 / 2 = 9.4 in x and 20 - 1.5 / 2 = 19.25
    // in z, so the far edges lie at 10.6 and 20.75.
    const Ref<WgoData> plot = New<WgoData>("bed_of_leeks", Vector3(10, 0, 20));
    const Navigation::GroundRect rect = Navigation::GetWorldOccupancyRect(plot);
    EXPECT_FLOAT_EQ(rect.xMin, 9.4f);
    EXPECT_FLOAT_EQ(rect.zMin, 19.25f);
    EXPECT_FLOAT_EQ(rect.width, 1.2f);
    EXPECT_FLOAT_EQ(rect.height, 1.5f);
    // Height plays no part, so a point at y 5 over the low corner still counts. Points exactly on
    // 10.6 or 20.75 are outside, which keeps plots laid edge to edge from both claiming a point on
    // the seam.
    EXPECT_TRUE(Navigation::ContainsXZ(rect, Vector3(9.4f, 5, 19.25f)));
    EXPECT_FALSE(Navigation::ContainsXZ(rect, Vector3(10.6f, 0, 20)));
    EXPECT_FALSE(Navigation::ContainsXZ(rect, Vector3(10, 0, 20.75f)));
    // The margin is added on every side: the low edge moves to 9.4 - 2 = 7.4 and the width grows
    // by twice the margin, 1.2 + 4 = 5.2.
    const Navigation::GroundRect wide = Navigation::Expand(rect, 2);
    EXPECT_FLOAT_EQ(wide.xMin, 7.4f);
    EXPECT_FLOAT_EQ(wide.width, 5.2f);
}

TEST(GardenBedNavigationTest, AnApproachLinksBothWaysToTheNearestEnabledWalkwayCloserThanOneAndAHalf) {
    const Ref<GDPointData> approach = Waypoint(1, {0, 0, 0}, "garden_bed_approach");
    const Ref<GDPointData> atTheLimit = Waypoint(2, {1.5f, 0, 0});
    const Ref<GDPointData> justInside = Waypoint(3, {0, 0, 1.49f});
    const Ref<GDPointData> nearerButOff = Waypoint(4, {0.5f, 0, 0});
    nearerButOff->SetEnabledStateSilent(false);
    // The approach is among its own candidates at distance zero, so it has to be passed over or it
    // would link to itself. The point at 0.5 is nearer than the winner but disabled, and the one
    // at exactly 1.5 fails the strict limit, which leaves 1.49.
    Navigation::ConnectToNearestWalkway(approach, {approach, atTheLimit, justInside, nearerButOff}, {});
    EXPECT_EQ(approach->NextNodeInstanceIds(), List<int>{3});
    EXPECT_EQ(justInside->NextNodeInstanceIds(), List<int>{1});
    EXPECT_TRUE(atTheLimit->NextNodeInstanceIds().IsEmpty());
}

class GardenOccupancyTest : public WorldDataTest {
protected:
    void SetUp() override { StartWorld("wgoDefs: [{id: bed_of_leeks, wgoGroup: garden_bed}]"); }

    Ref<GDPointData> AddWalkway(int instanceId, Vector3 position) {
        const Ref<GDPointData> point = New<GDPointData>(Format("walk{0}", instanceId), std::string(), instanceId,
                                                        position, Direction::Down, "Home", true, true);
        World()->gdPointsData->AddScenePoint(point);
        return point;
    }
};

// A bed switches off the walkway under it, and its removal switches it back on; the low edge counts as under it.
TEST_F(GardenOccupancyTest, ABedSwitchesOffTheWalkwayBeneathItUntilItGoes) {
    ASSERT_TRUE(World()->gdPointsData);
    // Its default cover runs from (0, 0) to (1.2, 1.5).
    const Ref<WgoData> bed = Home()->AddWgoData("bed_of_leeks", {0.6f, 0, 0.75f});
    // The first point sits on the closed low corner. The second has its z inside the cover but its
    // x on the open high edge, so only the first is covered.
    const Ref<GDPointData> underLowEdge = AddWalkway(101, {0, 0, 0});
    const Ref<GDPointData> pastHighEdge = AddWalkway(102, {1.2f, 0, 0.5f});
    const Ref<GDPointData> farAway = AddWalkway(103, {9, 0, 9});

    Navigation::RefreshAround(bed, nullptr);
    EXPECT_FALSE(underLowEdge->Enabled());
    EXPECT_TRUE(pastHighEdge->Enabled());
    EXPECT_TRUE(farAway->Enabled());

    // The bed is still in the scene here. Passing it as the second argument leaves it out of the
    // count, so the points can be refreshed while a plot is on its way out.
    Navigation::RefreshAround(bed, bed);
    EXPECT_TRUE(underLowEdge->Enabled()) << "a removed bed no longer covers it";
}

}  // namespace
}  // namespace hollowmere
