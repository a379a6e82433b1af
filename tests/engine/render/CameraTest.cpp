/*
 * Checks the camera's screen conversions and the rig that steers it. In the rig a CameraBrain on
 * Eye takes its position and lens from the live VirtualCamera, and the tests step frames and then
 * read where Eye ended up. Follower trails Target through a FramingTransposer, with noise and an
 * offset on top, while Fixed stands still and competes by priority.
 */
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/rig/RigComponents.h"
#include "support/SceneTest.h"

namespace engine {
namespace {

// Follower starts out live, as Fixed has priority 0. With the target at the origin and a distance
// of 10, the eye belongs at (0, 0, -10).
constexpr std::string_view RIG = R"(
children:
  Target: {}
  Eye: {Camera: {}, CameraBrain: {}}
  Follower:
    VirtualCamera: {follow: /Target, lens: {orthographicSize: 5}}
    FramingTransposer: {cameraDistance: 10, damping: [1, 0, 0]}
    CameraNoise: {}
    CameraOffset: {}
  Fixed: {position: [7, 8, 9], VirtualCamera: {priority: 0}}
)";

class CameraTest : public SceneTest {
protected:
    Vector3 EyePosition() const { return At<Transform>(rig, "Eye")->Position(); }

    // The fixture is built anew for each test, so a changed target, priority or damping does not
    // reach the next one.
    Ref<SceneObject> rig = Spawn(RIG);
};

TEST_F(CameraTest, ScreenPointsAreTargetPixelsAndConvertBothWays) {
    const Ref<Camera> camera =
        Spawn("{position: [0, 24, -18], rotation: [53.130104, 0, 0], Camera: {}}")->GetComponent<Camera>();
    const Vector3 point(1, 1, 1);
    // The view direction is (0, -0.8, 0.6) and up is (0, 0.6, 0.8). The origin lies on the view
    // axis at a depth of 24 * 0.8 + 18 * 0.6 = 30. The point is 1 to the right, 0.6 + 0.8 = 1.4 up
    // and 0.2 nearer, so at 100 pixels a unit it lands 100 and 140 pixels from the centre, at
    // depth 29.8.
    EXPECT_LT(Vector3::Distance(camera->WorldToScreenPoint(point), {640 + 100, 360 + 60 + 80, 29.8f}), 0.01f);

    camera->targetTexture = New<RenderTexture>(200, 100);
    for (const bool orthographic : {true, false}) {
        camera->orthographic = orthographic;
        // The origin is on the view axis, so it falls on the centre of the 200 by 100 target in
        // both projections.
        EXPECT_LT(Vector2::Distance(camera->WorldToScreenPoint({}).XY(), {100, 50}), 0.01f);
        const Vector3 onScreen = camera->WorldToScreenPoint(point);
        EXPECT_LT(Vector3::Distance(camera->ScreenToWorldPoint(onScreen), point), 0.001f);
        EXPECT_TRUE(Bounds(point, Vector3::ONE).IntersectsPlanes(camera->FrustumPlanes()));
        EXPECT_FALSE(Bounds({60, 0, 0}, Vector3::ONE).IntersectsPlanes(camera->FrustumPlanes()));
    }
}

TEST_F(CameraTest, FollowingIsDampedUntilTheCameraIsToldToJump) {
    StepFrames();
    EXPECT_EQ(EyePosition(), Vector3(0, 0, -10));
    EXPECT_EQ(At<Camera>(rig, "Eye")->orthographicSize, 5);

    At<Transform>(rig, "Target")->SetPosition({10, 3, 0});
    StepFrames(30);
    // Damping of 1 sideways still leaves a tenth of the 10 units to go after 30 frames. Damping of
    // 0 upwards follows at once.
    EXPECT_NEAR(EyePosition().x, 9, 0.01f);
    EXPECT_EQ(EyePosition().y, 3);

    At<VirtualCamera>(rig, "Follower")->InvalidatePreviousState();
    StepFrames();
    EXPECT_EQ(EyePosition().x, 10);
}

TEST_F(CameraTest, ATargetInsideTheDeadZoneLeavesTheCameraWhereItIs) {
    // Half of a view 10 high: the target may wander a quarter of the width sideways and 2.5 up in place.
    const Ref<FramingTransposer> body = At<FramingTransposer>(rig, "Follower");
    body->damping = {0, 0, 0};
    body->deadZoneWidth = 0.5f;
    body->deadZoneHeight = 0.5f;
    StepFrames();
    const float slackSideways = 2.5f * At<Camera>(rig, "Eye")->Aspect();
    ASSERT_GT(slackSideways, 2);
    ASSERT_EQ(EyePosition(), Vector3(0, 0, -10));

    const Ref<Transform> target = At<Transform>(rig, "Target");
    target->SetPosition({slackSideways - 0.1f, 1, 0});
    StepFrames(5);
    EXPECT_EQ(EyePosition(), Vector3(0, 0, -10));

    // The target is now 2 past the slack sideways and 0.5 past it downwards. The camera moves by
    // just that excess, which puts the target on the edge of the zone.
    target->SetPosition({slackSideways + 2, -3, 0});
    StepFrames(5);
    EXPECT_NEAR(EyePosition().x, 2, 1e-4f);
    EXPECT_NEAR(EyePosition().y, -3 + 2.5f, 1e-4f);

    // A jump ignores the dead zone and centres the target again.
    At<VirtualCamera>(rig, "Follower")->InvalidatePreviousState();
    StepFrames();
    EXPECT_EQ(EyePosition(), Vector3(slackSideways + 2, -3, -10));
}

TEST_F(CameraTest, TheHighestPriorityIsLiveWhileTheBrainIsOn) {
    int updates = 0;
    CameraBrain::OnCameraUpdated.Add(rig, [&updates](Ref<CameraBrain>) { ++updates; });
    At<VirtualCamera>(rig, "Fixed")->priority = 10;
    StepFrames();
    EXPECT_EQ(EyePosition(), Vector3(7, 8, 9));

    At<VirtualCamera>(rig, "Follower")->MoveToTopOfPrioritySubqueue();
    StepFrames();
    EXPECT_EQ(EyePosition(), Vector3(0, 0, -10));

    // With the brain off, even a higher priority moves nothing, and the updates stay at the two
    // frames stepped before.
    At<CameraBrain>(rig, "Eye")->SetEnabled(false);
    At<VirtualCamera>(rig, "Fixed")->priority = 20;
    StepFrames();
    EXPECT_EQ(EyePosition(), Vector3(0, 0, -10));
    EXPECT_EQ(updates, 2);
}

TEST_F(CameraTest, NoiseAndOffsetsDoNotPileUp) {
    const Ref<CameraNoise> noise = At<CameraNoise>(rig, "Follower");
    noise->profile = New<NoiseSettings>();
    noise->profile->position.Add({{0.5f, 0, 0}, 20});
    At<CameraOffset>(rig, "Follower")->offset = {0, 2, 0};

    float widest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        StepFrames();
        widest = std::max(widest, Math::Abs(EyePosition().x));
    }
    // The range is 0.2 to 0.5. Noise added to the last noisy position instead of the clean one
    // could drift out of it within 60 frames.
    EXPECT_NEAR(widest, 0.35f, 0.15f);
    noise->profile = nullptr;
    StepFrames();
    // Exact equality shows that no noise is left behind and that the offset of 2 was applied once,
    // not once for each of the 61 frames.
    EXPECT_EQ(EyePosition(), Vector3(0, 2, -10));
}

}  // namespace
}  // namespace engine
