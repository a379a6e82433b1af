/*
 * Checks that positions along a spline go by length and not by knots, that the container's
 * transform counts, and that the nearest point can be found again.
 */
#include "engine/animation/Spline.h"
#include "support/SceneTest.h"

namespace engine {
namespace {

using SplineTest = SceneTest;

TEST_F(SplineTest, RunsAtAnEvenPaceInWorldSpace) {
    const Ref<SplineContainer> river = Spawn(R"(
position: [0, 1, 0]
scale: [2, 2, 2]
SplineContainer:
  splines: [[[0, 0, 0], [1, 0, 0], [10, 0, 0]], [[3, 0, 0]]]
)")
                                           ->GetComponent<SplineContainer>();
    // The knots span 10 units, doubled by the scale. Halfway is x 10, far from the middle knot at
    // 2.
    EXPECT_NEAR(river->CalculateLength(0), 20, 1e-3f);
    EXPECT_NEAR(river->EvaluatePosition(0, 0.5f).x, 10, 1e-3f);
    EXPECT_EQ(river->EvaluateTangent(0, 1), Vector3::RIGHT);
    EXPECT_EQ(river->CalculateLength(1), 0);
    EXPECT_EQ(river->EvaluatePosition(1, 0.5f), Vector3(6, 1, 0));

    river->GetTransform()->SetPosition({5, 0, 0});
    // The river now runs from x 5 to 25, so x 10 is a quarter along.
    const SplinePoint nearest = river->NearestPoint(0, {10, 0, 3});
    EXPECT_NEAR(nearest.t, 0.25f, 1e-4f);
    EXPECT_NEAR(nearest.distance, 3, 1e-4f);
}

TEST_F(SplineTest, TheNearestPointOfACurveLeadsBackToItsParameter) {
    // The ring is closed, so its two ends are one point; the values tried below stay between them.
    const Spline ring({{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}}, true);
    EXPECT_EQ(ring.EvaluatePosition(1), ring.EvaluatePosition(0));
    for (const float t : {0.1f, 0.25f, 0.6f, 0.95f})
        EXPECT_NEAR(ring.NearestPoint(ring.EvaluatePosition(t)).t, t, 1e-3f);
}

}  // namespace
}  // namespace engine
