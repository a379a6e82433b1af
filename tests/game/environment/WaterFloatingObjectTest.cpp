/*
 * Checks the noise that moves floating things and the bobbing made from it. Snoise is sampled
 * along a line to show that it is smooth and bounded, and spawned objects are then stepped through
 * frames to show that their height stays within the amplitude. Objects with the same parent
 * position and start phase must move alike.
 */
#include "game/environment/WaterFloatingObject.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

class WaterFloatingObjectTest : public SceneTest {};

TEST_F(WaterFloatingObjectTest, TheNoiseIsSmoothBoundedAndZeroOnTheGrid) {
    EXPECT_NEAR(WaterFloatingObject::Snoise({0, 0}), 0, 1e-5f);
    float previous = WaterFloatingObject::Snoise({0.3f, 0.7f});
    float largest = 0;
    for (int step = 1; step < 400; step++) {
        // Each step moves about 0.012 units, so a change of 0.1 between neighbours would mean a
        // break in the noise. The uneven steps keep the path from running along a grid line.
        const float value = WaterFloatingObject::Snoise({0.3f + step * 0.01f, 0.7f + step * 0.007f});
        EXPECT_LT(Math::Abs(value - previous), 0.1f) << "no jumps between near points";
        largest = Math::Max(largest, Math::Abs(value));
        previous = value;
    }
    EXPECT_LE(largest, 1.0f);
    EXPECT_GT(largest, 0.2f) << "it does vary";
}

TEST_F(WaterFloatingObjectTest, ThingsBobAboutTheirParentAndTwinsBobAlike) {
    const Ref<SceneObject> pond = Spawn(R"(
children:
  A: {position: [3, 0, 2], children: {Leaf: {WaterFloatingObject: {amplitude: 0.05}}}}
  B: {position: [3, 0, 2], children: {Leaf: {WaterFloatingObject: {amplitude: 0.05}}}}
  Still: {children: {Leaf: {WaterFloatingObject: {amplitude: 0}}}}
)");
    // The start phase is copied because two objects do not have to begin with the same one. With
    // the parents at the same place, nothing is left to set the twins apart.
    At<WaterFloatingObject>(pond, "B/Leaf")->startPhase = At<WaterFloatingObject>(pond, "A/Leaf")->startPhase;
    for (int frame = 0; frame < 30; frame++) {
        StepFrames();
        const Vector3 a = At(pond, "A/Leaf")->GetTransform()->LocalPosition();
        // The noise stays within 1, so the amplitude is the highest the leaf can reach; the small
        // extra allows for rounding.
        EXPECT_LE(Math::Abs(a.y), 0.05f + 1e-5f);
        EXPECT_EQ(a.x, 0);
        EXPECT_EQ(At(pond, "B/Leaf")->GetTransform()->LocalPosition(), a);
        EXPECT_EQ(At(pond, "Still/Leaf")->GetTransform()->LocalPosition(), Vector3::ZERO);
    }
}

}  // namespace
}  // namespace hollowmere
