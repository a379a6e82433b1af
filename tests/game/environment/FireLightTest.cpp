/*
 * Checks three small light components: a flicker that plays colour steps, a fire that jitters
 * around its place, and a light that copies another. Each test spawns its own objects and reads
 * the Light or the transform afterwards. The flicker is read without stepping a frame, while the
 * other two need frames to act.
 */
#include "engine/render/Light.h"
#include "game/environment/lights/FireLights.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

class FireLightTest : public SceneTest {};

TEST_F(FireLightTest, AFlickerStepHoldsItsLengthAndTheCrossFadeRoundedHalfToEven) {
    const Ref<SceneObject> lamp = Spawn(R"(
Light: {type: Point, color: "#000000"}
LightFlicker: {fps: 30, transTime: 0.05, steps: [{len: 3, c: "#ff0000"}, {len: 2, c: "#0000ff"}]}
)");
    const Ref<LightFlicker> flicker = lamp->GetComponent<LightFlicker>();
    // The cross-fade is counted in frames too: 30 x 0.05 = 1.5, rounded to whole frames and added
    // to the step's own length.
    EXPECT_EQ(flicker->CurrentStepLength(), 5) << "3 frames and round(1.5), which is 2";
    // The light is authored black, so the red can only come from the first step.
    EXPECT_EQ(lamp->GetComponent<Light>()->color, Color::RED) << "the first step shows at once";
}

TEST_F(FireLightTest, AFireJittersWithinItsRangeAndKeepsASingleColour) {
    const Ref<SceneObject> fire = Spawn(R"(
Light: {type: Point, color: "#ff8000"}
FireSourceLight: {posRandomDelta: [0.1, 0, 0.1], colors: ["#ff8000"]}
)");
    // The offsets are random, so the test samples 60 frames and checks limits instead of exact
    // places. The fire is spawned at the origin, which makes its local position the offset itself.
    for (int frame = 0; frame < 60; frame++) {
        StepFrames();
        const Vector3 offset = fire->GetTransform()->LocalPosition();
        EXPECT_LE(Math::Abs(offset.x), 0.1f + 1e-4f);
        EXPECT_NEAR(offset.y, 0, 1e-5f);
    }
    // With one colour in the list there is nothing to vary, so the colour is compared exactly;
    // 0x80 is 128 of 255.
    EXPECT_EQ(fire->GetComponent<Light>()->color, Color(1, 128.0f / 255, 0));
}

TEST_F(FireLightTest, ASyncedLightCopiesItsSource) {
    const Ref<SceneObject> pair = Spawn(R"(
children:
  Source: {Light: {type: Point, color: "#00ff00", intensity: 3, range: 5}}
  Copy: {Light: {type: Point}, SyncedLight: {light: ../Source}}
)");
    // The copying happens during a frame. The path ../Source is taken from the Copy object, so it
    // leads to its sibling.
    StepFrames();
    const Ref<Light> copy = At<Light>(pair, "Copy");
    EXPECT_EQ(copy->color, Color::GREEN);
    EXPECT_FLOAT_EQ(copy->intensity, 3);
    EXPECT_FLOAT_EQ(copy->range, 5);
}

}  // namespace
}  // namespace hollowmere
