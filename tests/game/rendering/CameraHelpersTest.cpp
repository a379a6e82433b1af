/*
 * Checks a component that enlarges an orthographic view when the camera tilts flatter, and one
 * that keeps an object at an offset from the main camera.
 */
#include "engine/render/Camera.h"
#include "game/rendering/camera/FollowHelpers.h"
#include "game/rendering/camera/OrthoAddVerticalOnly.h"
#include "support/SceneTest.h"
#include "support/TemporaryFolder.h"

namespace hollowmere {
namespace {

class CameraHelpersTest : public SceneTest {
protected:
    TemporaryHome home;  // the camera system reads the game settings
};

TEST_F(CameraHelpersTest, AFlatterPitchMakesTheViewTallerStill) {
    const Ref<SceneObject> camera = Spawn(R"(
        rotation: [53.13, 0, 0]
        Camera: {orthographicSize: 3}
        OrthoAddVerticalOnly: {}
    )");
    const Ref<OrthoAddVerticalOnly> enlarge = camera->GetComponent<OrthoAddVerticalOnly>();
    EXPECT_NEAR(enlarge->Factor(), 1, 1e-4f);
    camera->GetTransform()->SetEulerAngles({40, 0, 0});
    EXPECT_NEAR(enlarge->Factor(), 1.2718f, 1e-3f);

    // Called by hand because no frame is stepped here.
    enlarge->OnPreCull();
    EXPECT_NEAR(camera->GetComponent<Camera>()->orthographicSize, 3 * 1.2718f, 1e-2f);
    // Disabling must bring back the exact size of 3, so the enlargement leaves no trace.
    enlarge->SetEnabled(false);
    EXPECT_FLOAT_EQ(camera->GetComponent<Camera>()->orthographicSize, 3);
}

TEST_F(CameraHelpersTest, AFollowerOfTheCameraMayKeepItsHeight) {
    // This rig has no camera controllers, so the camera system reports an error on starting, which
    // must be announced before the spawn.
    log.ExpectError("Error activating camera with type Main");
    const Ref<SceneObject> rig = Spawn(R"(
        CameraSystem: {worldCamera: World}
        children:
          World: {position: [1, 20, -15], Camera: {}, MainCamera: {cameraComponent: .}}
          Follower: {position: [0, 2, 0], FollowMainCamera: {positionDelta: [0.5, 0, 3], followY: false}}
    )");
    StepFrames();
    // x is 1 + 0.5 and z is -15 + 3, while y keeps the follower's own 2 and ignores the camera's
    // 20.
    EXPECT_EQ(At(rig, "Follower")->GetTransform()->Position(), Vector3(1.5f, 2, -12));
}

}  // namespace
}  // namespace hollowmere
