/*
 * Checks the physics casts that choose where a dropped item or a landing character ends up. Each
 * test builds its own small world from boxes, whose layer and tag tell the casts what they are,
 * and then compares the chosen spot with the edges and tops of those boxes. For a player's drop
 * the result and the spot are separate answers: the spot is filled in even when the call returns
 * false. Later tests cover stacking, free cells for big drops, line casts with unusual input and
 * landing beside water.
 */
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/environment/WaterComponentTag.h"
#include "game/navigation/physics/RaycastUtils.h"
#include "game/navigation/physics/SpecialPhysicsCastUtils.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

using Casts = SpecialPhysicsCastUtils;

// A yard whose ground top lies at height 0, in which the player stands at the origin facing +x.
class DropPlacementTest : public SceneTest {
protected:
    // A box counts as ground, wall or drop by its layer number alone, so these three must agree
    // with the layers the casts look at.
    static constexpr int GROUND = 11;
    static constexpr int WALL = 8;
    static constexpr int DROP = 16;

    static Ref<BoxCollider> Box(int layer, Vector3 center, Vector3 size) {
        const Ref<SceneObject> object = New<SceneObject>("Box");
        object->SetLayer(layer);
        object->GetTransform()->SetPosition(center);
        const Ref<BoxCollider> box = object->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }

    static Ref<BoxCollider> Ground(Vector3 center, Vector3 size) { return Box(GROUND, center, size); }

    // Water shares the ground layer and differs only by its tag, so a cast that went by layer
    // alone would take it for solid ground.
    static void Water(Vector3 center, Vector3 size) {
        Box(GROUND, center, size)->GetSceneObject()->AddComponent<WaterComponentTag>();
    }

    static Vector3 DropSpot(bool& found) {
        Vector3 spot;
        found = Casts::GetPlayerDropPosition(Vector3::ZERO, Vector2(1, 0), spot);
        return spot;
    }
};

TEST_F(DropPlacementTest, ADropLandsOnFreeGroundInFrontOfThePlayer) {
    // A box 1 high about -0.5 has its top at 0; the other ground boxes are placed by the same sum.
    Ground({0, -0.5f, 0}, {20, 1, 20});
    bool found = false;
    const Vector3 spot = DropSpot(found);
    EXPECT_TRUE(found);
    EXPECT_NEAR(spot.x, 0.75f, 1e-4f);
    EXPECT_NEAR(spot.z, 0, 1e-4f);
    // The drop is set a little above the surface, not right on it, so heights are compared with
    // the epsilon added.
    EXPECT_NEAR(spot.y, Casts::DropGroundSnapEpsilon, 1e-4f);
}

TEST_F(DropPlacementTest, ADropFacingAWallLandsBesideThePlayer) {
    Ground({0, -0.5f, 0}, {20, 1, 20});
    // The wall spans x 1.0 to 1.4 and z -3 to 3, so its near face is the limit of 1.0 checked
    // below.
    Box(WALL, {1.2f, 1, 0}, {0.4f, 3, 6});
    bool found = false;
    const Vector3 spot = DropSpot(found);
    EXPECT_TRUE(found);
    EXPECT_LT(spot.x, 1.0f) << "not in or behind the wall";
    EXPECT_NEAR(spot.y, Casts::DropGroundSnapEpsilon, 1e-4f);
}

TEST_F(DropPlacementTest, ADropFromAPierDoesNotSinkIntoTheWater) {
    Ground({-5, -0.5f, 0}, {10.8f, 1, 20});  // the pier ends at x = 0.4
    Ground({0, -1.5f, 0}, {40, 1, 40});      // the bottom of the lake, within reach below
    // The water begins at 10 - 9.6 = 0.4, where the pier ends, and its top is at -0.1. The usual
    // spot 0.75 ahead would be over it.
    Water({10, -0.55f, 0}, {19.2f, 0.9f, 40});
    bool found = false;
    const Vector3 spot = DropSpot(found);
    EXPECT_TRUE(found);
    EXPECT_LT(spot.x, 0.4f);
    // This height rules out both the water's surface at -0.1 and the lake bottom at -1.
    EXPECT_NEAR(spot.y, Casts::DropGroundSnapEpsilon, 1e-4f);
}

TEST_F(DropPlacementTest, WithEverySpotTakenTheDropIsStacked) {
    Ground({0, -0.5f, 0}, {20, 1, 20});
    // The drop reaches 4 to each side of the player, which leaves no free spot within reach; its
    // top at 0.2 becomes the new surface.
    Box(DROP, {0, 0.1f, 0}, {8, 0.2f, 8});
    bool found = false;
    const Vector3 spot = DropSpot(found);
    EXPECT_TRUE(found);
    EXPECT_NEAR(spot.y, 0.2f + Casts::DropGroundSnapEpsilon, 1e-4f);
}

TEST_F(DropPlacementTest, WithNoGroundAtAllTheDropHangsAboveThePlayer) {
    bool found = true;
    const Vector3 spot = DropSpot(found);
    EXPECT_FALSE(found);
    // The spot can be used even though the call failed: it is straight above the player, with no
    // step forward.
    EXPECT_EQ(spot, Vector3(0, Casts::PlayerDropAbovePlayerFallback, 0));
}

// Standing on a post over a pit, the keeper finds no ground around him: what he drops lies on the post at his feet.
TEST_F(DropPlacementTest, WithNoGroundAroundThePlayerTheDropLiesWhereHeStands) {
    const Vector3 post(4, 0, -3);
    // The post reaches only 0.15 to each side, so the spots around the player are over empty
    // space. The call returns false as it does without ground, but the height now comes from the
    // post.
    Ground(post + Vector3(0, -0.5f, 0), {0.3f, 1, 0.3f});
    Vector3 spot;
    EXPECT_FALSE(Casts::GetPlayerDropPosition(post, Vector2(1, 0), spot));
    EXPECT_NEAR(spot.x, post.x, 1e-4f);
    EXPECT_NEAR(spot.z, post.z, 1e-4f);
    EXPECT_NEAR(spot.y, Casts::DropGroundSnapEpsilon, 1e-4f);
}

// A big drop laid onto others lies on the top of the nearest one under it, the higher where two are as near.
TEST_F(DropPlacementTest, ABigDropStacksOnTheTopOfTheNearestDropAtItsPlace) {
    const Vector3 place(2, 0, 1);
    Box(DROP, {2, 0.3f, 1}, {0.8f, 0.6f, 0.4f});      // right at the place, its top at 0.6
    // This box spans x 1.9 to 2.7 and so covers the place as well. Choosing by height alone would
    // give its top at 0.9 instead of the expected 0.6.
    Box(DROP, {2.3f, 0.45f, 1}, {0.8f, 0.9f, 0.4f});  // farther off and higher
    Box(DROP, {-2, 0.3f, 1}, {0.8f, 0.6f, 0.4f});     // the same drop as the first, elsewhere
    Box(DROP, {-2, 0.4f, 1}, {0.8f, 0.8f, 0.4f});     // as near as it, and higher
    const struct {
        Vector3 place;
        float top;
    } cases[] = {{place, 0.6f}, {{-2, 0, 1}, 0.8f}};
    for (const auto& [at, top] : cases) {
        const Vector3 stacked = Casts::GetStackedDropPosition(at);
        EXPECT_NEAR(stacked.y, top + Casts::DropGroundSnapEpsilon, 1e-4f) << at.x;
        EXPECT_NEAR(stacked.x, at.x, 1e-4f);
    }
    EXPECT_NEAR(Casts::GetStackedDropPosition({9, 0, 9}).y, Casts::DropDataStackHeight, 1e-4f) << "nothing there";
}

TEST_F(DropPlacementTest, BigDropsFindAFreeCellOrAStack) {
    Ground({0, -0.5f, 0}, {20, 1, 20});
    Vector3 found;
    Vector3 stack;
    bool hasStack = false;
    EXPECT_TRUE(
        Casts::GetSpawnPosForBigDropRectangular({0, 0, 0}, {0.8f, 0.2f, 0.4f}, 1, 1, 1, 1, found, stack, hasStack, {}));
    EXPECT_NEAR(found.x, 0, 1e-4f);

    // The listed position takes the one cell that was free before. The call then fails but offers
    // a stack, measured from the listed height of 0.3.
    EXPECT_FALSE(Casts::GetSpawnPosForBigDropRectangular({0, 0, 0}, {0.8f, 0.2f, 0.4f}, 1, 1, 1, 1, found, stack,
                                                         hasStack, {{0, 0.3f, 0}}));
    EXPECT_TRUE(hasStack);
    EXPECT_NEAR(stack.y, 0.3f + Casts::DropDataStackHeight, 1e-4f);

    EXPECT_TRUE(Casts::GetSpawnPosForBigDropRadial({0, 0, 0}, 2, {0.8f, 0.2f, 0.4f}, found));
    // The tolerance comes from the box: half of its 0.8 by 0.4 base measures about 0.447 along the
    // diagonal, so a touching point may lie that far from the circle of radius 2.
    EXPECT_NEAR(Vector2::Distance(found.XZ(), Vector2()), 2, 0.45f) << "a point of the box that touched the ground";
}

TEST_F(DropPlacementTest, CastsThatMeasureNothingReportNothing) {
    Box(WALL, {2, 0, 0}, {1, 1, 1});
    List<bool> visible;
    // The wall spans x 1.5 to 2.5. The first target is the origin itself, a cast of no length that
    // counts as visible; the second lies behind the wall and the third is off to the side.
    const List<Vector3> targets = {{0, 0, 0}, {5, 0, 0}, {0, 0, 5}};
    Casts::GetLinecastVisibility(Vector3::ZERO, &targets, 1 << WALL, &visible, 4);
    EXPECT_EQ(visible, List<bool>({true, false, true}));
    EXPECT_THROW(Casts::GetLinecastVisibility(Vector3::ZERO, &targets, 1 << WALL, &visible, 0),
                 ArgumentOutOfRangeException);
    // The last argument is valid here, so the missing list is the one thing that can throw.
    EXPECT_THROW(Casts::GetLinecastVisibility(Vector3::ZERO, nullptr, 1 << WALL, &visible, 1), ArgumentNullException);

    // The list starts with an old entry to show that a sweep that finds nothing also empties it.
    // The sweep is only 0.0005 long and starts inside the wall, yet it reports no hit.
    List<RaycastHit> hits = {RaycastHit{}};
    EXPECT_FALSE(Casts::GetLineSweepHits({1.9f, 0, 0}, {1.9005f, 0, 0}, 0.1f, 1 << WALL, &hits));
    EXPECT_TRUE(hits.IsEmpty());
    EXPECT_TRUE(Casts::GetLineSweepHits({0, 0, 0}, {5, 0, 0}, 0.1f, 1 << WALL, &hits));
}

TEST_F(DropPlacementTest, ALandingSpotIsNeverOnWater) {
    Ground({0, -1.5f, 0}, {40, 1, 40});
    // The water's top is at 0, level with the shore, so height cannot tell them apart. Every spot
    // past x = 0.5 is over water.
    Water({5.25f, -0.5f, 0}, {9.5f, 1, 40});     // from x = 0.5 on
    Ground({-4.75f, -0.5f, 0}, {10.5f, 1, 40});  // the shore up to it
    Vector3 landing;
    ASSERT_TRUE(Casts::GetLandPositionByCapsule({0, 0, 0}, {1, 0}, 3, 0.3f, 1.8f, landing));
    EXPECT_LT(landing.x, 0.5f);
    EXPECT_EQ(landing.y, 0);
    EXPECT_EQ(RaycastUtils::TrySnapToTheGround({-3, 2, 0}, 1, 10).y, 0);
}

}  // namespace
}  // namespace hollowmere
