/*
 * Makes the game camera follow, glide, shake and hand over to another camera, and checks how
 * positions snap to pixels. SetUp spawns a new rig for each test; the tests act on main, the
 * controller of the Main camera, or on the rig's CameraSystem. Completions are counted in calls
 * through countCall, which shows whether an action reports its end once, twice or not at all.
 * Glides and shakes move on only while frames are stepped.
 */
#include "engine/render/Camera.h"
#include "engine/render/rig/RigComponents.h"
#include "game/gameflow/MainGame.h"
#include "game/rendering/camera/CameraController.h"
#include "game/rendering/camera/CameraSystem.h"
#include "support/SceneTest.h"
#include "support/TemporaryFolder.h"

namespace hollowmere {
namespace {

// A camera system with a world camera, a main and a build-mode camera, and something to follow.
class CameraControllerTest : public SceneTest {
protected:
    void SetUp() override {
        rig = Spawn(R"(
            CameraSystem: {worldCamera: World}
            children:
              World: {Camera: {}, CameraBrain: {}, MainCamera: {cameraComponent: .}}
              Target: {position: [1, 0, 2]}
              Main:
                rotation: [53.130104, 0, 0]
                VirtualCamera: {}
                FramingTransposer: {cameraDistance: 30}
                CameraNoise: {amplitudeGain: 0}
                CameraOffset: {}
                CameraController:
                  cameraType: Main
                  virtualCamera: .
                  noiseProfiles: [{type: Shake, profile: {position: [{amplitude: [0.1, 0.1, 0], frequency: 6}]}}]
              Build:
                rotation: [53.130104, 0, 0]
                VirtualCamera: {}
                CameraController: {cameraType: BuildMode, virtualCamera: .}
        )");
        main = At<CameraController>(rig, "Main");
        target = At<Transform>(rig, "Target");
    }

    void TearDown() override {
        MainGame::SetIsGamePaused(false);
        SceneTest::TearDown();
    }

    Vector3 Followed() const { return main->GetVirtualCamera()->follow->Position(); }

    TemporaryHome home;  // the camera reads the game settings
    Ref<SceneObject> rig;
    Ref<CameraController> main;
    Ref<Transform> target;
    int calls = 0;
    Callback<> countCall{Unowned, [this] { ++calls; }};
};

TEST_F(CameraControllerTest, AGlideOfNoLengthSwitchesAtOnceAndCallsBackOnce) {
    // A length just above zero is treated like zero. No frame is stepped here, so both the switch
    // and the callback must happen inside SetTarget.
    for (const float duration : {0.0f, 0.000009f}) {
        calls = 0;
        main->SetTarget(target, duration, countCall);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(main->GetVirtualCamera()->follow, target);
    }
}

TEST_F(CameraControllerTest, AGlideEndsOnTheMovingTargetAndStandsStillWhilePaused) {
    // Puts the camera well away from the target at (1, 0, 2), so that the glide has a distance to
    // cover.
    main->SetPosition({-4, 0, 0}, 0);
    StepFrames();
    main->SetTarget(target, 0.5f, countCall);

    StepFrames(10);
    MainGame::SetIsGamePaused(true);
    const Vector3 pausedAt = Followed();
    StepFrames(10);
    EXPECT_EQ(Followed(), pausedAt);
    MainGame::SetIsGamePaused(false);

    // The target moves on each frame, so the glide must head for where it is now and not for where
    // it was at the start. The limit of 40 frames turns a glide that never ends into a failed
    // check instead of a hang.
    for (int frame = 0; frame < 40 && calls == 0; ++frame) {
        target->SetPosition(target->Position() + Vector3(0.01f, 0, 0));
        StepFrames();
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(main->GetVirtualCamera()->follow, target);
    // Further frames show that a finished glide does not call back again.
    StepFrames(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(CameraControllerTest, ANewShakeEndsTheRunningOneAndAnUnknownOneIsRefused) {
    int first = 0;
    main->ShakeCamera(CameraNoiseType::Shake, 2, 0.2f, 1, {Unowned, [&] { ++first; }});
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(main->GetVirtualCamera()->GetComponent<CameraNoise>()->amplitudeGain, 1);

    main->ShakeCamera(CameraNoiseType::Shake, 0.1f, 0, 2, countCall);
    // The first shake was to last two seconds. It is ended, and its callback run, inside the
    // second call, before another frame passes.
    EXPECT_EQ(first, 1);
    StepSeconds(0.3f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(main->GetVirtualCamera()->GetComponent<CameraNoise>()->profile);

    // Build has no noise profiles. The error has to be announced before the call that logs it, and
    // a refused shake never calls back, so calls stays at 1.
    log.ExpectError("[CameraController]: noise type [Shake] is not set up.");
    At<CameraController>(rig, "Build")->ShakeCamera(CameraNoiseType::Shake, 1, 0, 1, countCall);
    EXPECT_EQ(calls, 1);
}

TEST_F(CameraControllerTest, OnlyOneCameraIsLiveAndAMissingTypeKeepsIt) {
    const Ref<CameraSystem> cameras = rig->GetComponent<CameraSystem>();
    EXPECT_EQ(cameras->ActiveCameraController(), main);
    cameras->SetActiveCamera(CameraType::BuildMode);
    EXPECT_EQ(main->GetVirtualCamera()->priority, CameraController::INACTIVE_VIRTUAL_CAM_PRIORITY);

    // The rig has no Credits camera, so the request is logged as an error and Build stays live.
    log.ExpectError("Error activating camera with type Credits");
    cameras->SetActiveCamera(CameraType::Credits);
    EXPECT_EQ(cameras->ActiveCameraController(), At<CameraController>(rig, "Build"));
}

TEST_F(CameraControllerTest, CameraPositionsAreRoundedToTheScreenPixelGrid) {
    // The flag is static, so the test sets it itself before each use.
    CameraController::canMoveBySubpixel = true;
    // The rig's pitch of 53.13 degrees has a sine of 0.8 and a cosine of 0.6. A step of 0.02
    // across the screen is therefore 0.02 / 0.8 = 0.025 in z and 0.02 / 0.6 = 0.0333 in height.
    // Pixel sizes 2 and 4 divide all three.
    const struct {
        int pixelSize;
        Vector3 step;
    } GRIDS[] = {
        {1, {0.02f, 0.03333334f, 0.025f}}, {2, {0.01f, 0.01666667f, 0.0125f}}, {4, {0.005f, 0.008333335f, 0.00625f}}};
    for (const auto& grid : GRIDS) {
        const Vector3 rounded =
            CameraController::GetRoundedCameraPosition({1.2345f, 0.3456f, -2.3456f}, grid.pixelSize, false);
        for (int axis = 0; axis < 3; ++axis) {
            const float steps = rounded[axis] / grid.step[axis];
            EXPECT_NEAR(steps, Math::Round(steps), 1e-3f) << grid.pixelSize << " axis " << axis;
        }
    }
    CameraController::canMoveBySubpixel = false;
    const Vector3 coarse = CameraController::GetRoundedCameraPosition({1.2345f, 0, 0}, 4, false);
    // Without subpixels the size of 4 no longer refines the grid: 1.2345 / 0.02 is about 61.7,
    // which rounds to 62 steps, or 1.24. With subpixels it would be 1.235.
    EXPECT_NEAR(coarse.x, 1.24f, 1e-5f);
}

TEST_F(CameraControllerTest, WorldPointsReachTheScreenOnWholePixelsAndBack) {
    const Ref<Camera> camera = At<Camera>(rig, "World");
    StepFrames();
    const Vector3 world = camera->ScreenToWorldPoint({10.6f, 3.4f, 10});
    const Vector3 screen = CameraSystem::WorldToScreenPoint(world);
    // The way back snaps to a grid, so the 10.6 and 3.4 that went in do not return.
    EXPECT_FLOAT_EQ(screen.x, 11.25f);
    EXPECT_FLOAT_EQ(screen.y, 3.25f);

    const Ray ray = CameraSystem::ScreenPointToRay({640, 360, 0});
    EXPECT_NEAR(Vector3::Dot(ray.direction, camera->GetTransform()->Rotation() * Vector3::FORWARD), 1, 1e-5f);
}

}  // namespace
}  // namespace hollowmere
