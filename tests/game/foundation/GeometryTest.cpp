/*
 * Checks the geometry helpers for box colliders and rectangles against positions worked out by
 * hand.
 */
#include "engine/physics/Collider.h"
#include "game/foundation/GeometryExtensions.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

using Geometry = SceneTest;

TEST_F(Geometry, AMirroringMovesIntoTheBox) {
    const auto box = Spawn("{scale: [-2, 1, 1], BoxCollider: {center: [1, 1, 0]}}")->GetComponent<BoxCollider>();
    EXPECT_TRUE(ColliderExtension::IsLossyScaleNegative(box));
    // The sign moves from the scale to the centre: -2 * 1 and 2 * -1 both put it at x = -2, so the
    // box stays where it was.
    ColliderExtension::FixBoxColliderLossyScale(box);
    EXPECT_FALSE(ColliderExtension::IsLossyScaleNegative(box));
    EXPECT_EQ(box->Center(), Vector3(-1, 1, 0));
}

TEST_F(Geometry, AContactLiesBetweenSurfaceAndPivotAtTheGreaterHeight) {
    const auto box = Spawn("BoxCollider: {size: [2, 2, 2]}")->GetComponent<BoxCollider>();
    // The box's surface is at x = 1 and its pivot at 0, so the contact lies halfway, at 0.5. Its
    // height is the point's 3, which is above the box's top at 1.
    EXPECT_LT(Vector3::Distance(ColliderExtensions::GetContactPosition(box, {5, 3, 0}), {0.5f, 3, 0}), 0.05f);
}

TEST_F(Geometry, HangingRectanglesThatOnlyTouchDoNotOverlap) {
    // Rectangles hang down from their y: the first runs from 10 to 8, just where the second
    // begins. In the next pair, 10 to 4 contains 6 to 5.
    EXPECT_FALSE(RectExtension::LCS_Overlaps({0, 10, 4, 2}, {0, 8, 4, 6}));
    EXPECT_TRUE(RectExtension::LCS_Overlaps({0, 10, 4, 6}, {0, 6, 4, 1}));
}

}  // namespace
}  // namespace hollowmere
