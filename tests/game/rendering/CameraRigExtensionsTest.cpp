/*
 * Checks two limits on the virtual camera: how fast it may travel with the lowest graphics tier,
 * and how far it may look beyond a bounding box. The first test runs a whole rig and measures
 * where the view meets the ground; the second passes a hand-made CameraState straight to
 * ComputeCorrection, with no frames at all.
 */
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/rig/RigComponents.h"
#include "game/gameflow/GameSettings.h"
#include "game/rendering/camera/CameraController.h"
#include "game/rendering/camera/CameraRigCustomConfiner.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/rendering/platform/PlatformFeatures.h"
#include "support/SceneTest.h"
#include "support/TemporaryFolder.h"

namespace hollowmere {
namespace {

class CameraRigExtensionsTest : public SceneTest {
protected:
    TemporaryHome home;  // the camera system reads the game settings
};

// Where the view's centre meets the ground.
Vector3 GroundUnder(const Ref<Camera>& camera) {
    const Ray ray = camera->ViewportPointToRay({0.5f, 0.5f});
    // Solves origin.y + t * direction.y = 0 for t. From a height of 24 with direction.y = -0.8, t
    // is 30. The view must not be level, or this divides by zero.
    return ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
}

TEST_F(CameraRigExtensionsTest, WithTheCheapRendererTheBuildCameraTravelsAtABoundedSpeed) {
    // Set before the spawn, so the tier already holds when the rig's components start.
    GameSettings::Instance()->graphicsTier = GraphicsTier::Lowest;
    const Ref<SceneObject> rig = Spawn(R"(
        CameraSystem: {worldCamera: World}
        children:
          World: {Camera: {}, CameraBrain: {}, MainCamera: {cameraComponent: .}}
          Target: {}
          Main: {rotation: [53.130104, 0, 0], VirtualCamera: {}, CameraController: {cameraType: Main, virtualCamera: .}}
          Build:
            rotation: [53.130104, 0, 0]
            VirtualCamera: {}
            FramingTransposer: {cameraDistance: 30}
            CameraRigCorrectPixelExtension: {applyCorrectionOnStage: Body}
            CameraController: {cameraType: BuildMode, virtualCamera: .}
    )");
    const Ref<CameraSystem> cameras = rig->GetComponent<CameraSystem>();
    cameras->SetActiveCamera(CameraType::BuildMode);
    cameras->ActiveCameraController()->SetTargetInstant(At<Transform>(rig, "Target"));
    StepFrames(2, 0.1f);
    const Ref<Camera> camera = At<Camera>(rig, "World");
    EXPECT_NEAR(GroundUnder(camera).x, 0, 1e-3f);

    At<Transform>(rig, "Target")->SetPosition({10, 0, 0});
    StepFrames(1, 0.1f);
    // The target jumped 10 units, but one frame of 0.1 s moves the view by just 0.8, which is 8
    // units a second.
    EXPECT_NEAR(GroundUnder(camera).x, 0.8f, 1e-3f);
    // The 9.2 units left take 12 frames at 0.8 each, so 20 are enough to arrive.
    StepFrames(20, 0.1f);
    EXPECT_NEAR(GroundUnder(camera).x, 10, 1e-3f);
}

TEST(CameraRigCustomConfiner, ABoxNarrowerThanTheViewCentresItAndStillHoldsTheDepth) {
    CameraState state;
    state.rawOrientation = Quaternion::Euler(53.130104f, 0, 0);
    state.lens.orthographicSize = 2;
    state.lens.aspect = 2;
    // Looking at the ground point (3, 0, 20).
    state.rawPosition = Vector3(3, 0, 20) - state.rawOrientation * Vector3::FORWARD * 30;

    const Ref<SceneObject> box = New<SceneObject>("Bounds");
    const Ref<BoxCollider> collider = box->AddComponent<BoxCollider>();
    // The box covers x from -1 to 1 and z from -5 to 5. The view is 2 * 2 = 4 wide to either side,
    // so it cannot fit across and is centred instead, moving x from 3 to 0. Depth is still
    // confined, hence the pull back from z = 20.
    collider->SetSize({2, 1, 10});
    collider->SetCenter({0, 0.5f, 0});
    const Ref<CameraRigCustomConfiner> confiner = New<SceneObject>("Camera")->AddComponent<CameraRigCustomConfiner>();
    confiner->SetBoundingCollider(collider);

    const Vector3 correction = confiner->ComputeCorrection(state);
    EXPECT_NEAR(correction.x, -3, 1e-3f);
    EXPECT_LT(correction.z, -1);  // pulled back towards the box
}

}  // namespace
}  // namespace hollowmere
