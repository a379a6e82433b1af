/*
 * Adjusts the camera position after one chosen rig stage. Both corrections work on the ground
 * point, where the view ray meets the height of the follow target, and add their shift to the
 * state's position correction. Pixel rounding runs first and the speed limit second, so the limit
 * measures the point after rounding. The render mode handler decides which of them run and clears
 * the memory that the limit keeps between updates.
 */
#include "game/rendering/camera/CameraRigCorrectPixelExtension.h"

#include "engine/reflect/Reflect.h"
#include "game/rendering/camera/CameraController.h"
#include "game/rendering/camera/MainCamera.h"
#include "game/rendering/platform/PlatformFeatures.h"

namespace hollowmere {
namespace {

// Where the view ray through the camera meets the plane at the target's height.
Vector3 GroundPoint(Vector3 cameraPosition, Vector3 direction, float groundY) {
    // A ray almost level with the ground meets it extremely far away or not at all, so the camera
    // position stands in for the ground point.
    if (Math::Abs(direction.y) < CameraRigCorrectPixelExtension::PLANE_INTERSECTION_DIR_EPSILON) {
        return cameraPosition;
    }
    // From height 10 to ground 0 with direction.y of -0.8, the ray is followed for (0 - 10) / -0.8
    // = 12.5 lengths.
    return cameraPosition + direction * ((groundY - cameraPosition.y) / direction.y);
}

}  // namespace

REFLECT(CameraRigCorrectPixelExtension, RigExtension) {
    FIELD(applyCorrectionOnStage);
    FIELD(applyMaxDeltaConstraint);
    FIELD(maxDeltaPerSecond);
}

// The current mode is applied by hand, so the extension is set up even if no change event ever
// follows.
void CameraRigCorrectPixelExtension::OnCreate() {
    const Ref<CameraSystem> system = CameraSystem::Instance();
    const Ref<MainCamera> worldCamera = system ? system->GetMainCamera() : nullptr;
    OnRenderModeChanged(worldCamera ? worldCamera->GetRenderType() : RenderMode::Native);
    MainCamera::OnRenderModeChanged.Add(this, &CameraRigCorrectPixelExtension::OnRenderModeChanged);
}

void CameraRigCorrectPixelExtension::OnDestroy() {
    MainCamera::OnRenderModeChanged.Remove(this, &CameraRigCorrectPixelExtension::OnRenderModeChanged);
}

Ref<CameraController> CameraRigCorrectPixelExtension::Controller() {
    if (!cameraController) cameraController = GetComponent<CameraController>();
    return cameraController;
}

// Rounding depends on the platform's mode, the speed limit on the mode passed in. The limit flag
// is set afresh here, so a value loaded through reflection does not survive OnCreate.
void CameraRigCorrectPixelExtension::OnRenderModeChanged(RenderMode mode) {
    isActiveExtension = PlatformFeatures::Current()->renderMode != PlatformRenderMode::Lightweight;
    const Ref<CameraController> controller = Controller();
    applyMaxDeltaConstraint = false;
    if (mode == RenderMode::Lightweight && controller) {
        applyMaxDeltaConstraint = controller->GetCameraType() == CameraType::BuildMode;
        if (applyMaxDeltaConstraint) maxDeltaPerSecond = LightweightBuildModeMaxDeltaPerSecond;
    }
    // The next limited update then starts from where the camera is, not from a point remembered
    // under the old mode.
    cachedFollowTarget = nullptr;
    hasLastClampedGroundPos = false;
}

void CameraRigCorrectPixelExtension::AfterStage(Ref<VirtualCamera> camera, RigStage stage, CameraState& state,
                                                float deltaTime) {
    // The follow target is required because its height defines the ground plane.
    if (stage != applyCorrectionOnStage || !camera->follow) return;
    if (!isActiveExtension && !applyMaxDeltaConstraint) return;

    const Ref<CameraSystem> system = CameraSystem::Instance();
    // Several virtual cameras can carry this extension, but only the one whose controller is live
    // may write shader offsets or be held to the speed limit.
    const bool active = system && Controller() && system->ActiveCameraController() == Controller();
    const Vector3 direction = state.CorrectedOrientation() * Vector3::FORWARD;
    const float groundY = camera->follow->Position().y;

    if (isActiveExtension) CorrectPixels(*camera, state, direction, groundY, active);
    if (applyMaxDeltaConstraint) LimitSpeed(camera->follow, state, direction, groundY, deltaTime, active);
}

// Rounds the ground point rather than the camera position and moves the camera by the difference,
// so what lands on the grid is the world at the target's height. Without a camera system the pixel
// size falls back to 2, which gives a scale of 1 in the rounding.
void CameraRigCorrectPixelExtension::CorrectPixels(VirtualCamera& camera, CameraState& state, Vector3 direction,
                                                   float groundY, bool active) {
    camera.MoveToTopOfPrioritySubqueue();
    const Ref<CameraSystem> system = CameraSystem::Instance();
    const int pixelSize = system ? system->ResolutionPiexelSize() : 2;
    const Vector3 ground = GroundPoint(state.CorrectedPosition(), direction, groundY);
    const Vector3 rounded = CameraController::GetRoundedCameraPosition(ground, pixelSize, active);
    state.positionCorrection += rounded - ground;
}

void CameraRigCorrectPixelExtension::LimitSpeed(const Ref<Transform>& follow, CameraState& state, Vector3 direction,
                                                float groundY, float deltaTime, bool active) {
    const Vector3 ground = GroundPoint(state.CorrectedPosition(), direction, groundY);
    const Vector3 flatGround{ground.x, groundY, ground.z};
    // While the camera is not live, or the delta is negative, nothing is limited. Clearing the
    // flag makes the next live update start from its own position.
    if (deltaTime < 0 || !active) {
        cachedFollowTarget = follow;
        cachedWasActiveCamera = active;
        lastClampedGroundPos = flatGround;
        hasLastClampedGroundPos = false;
        return;
    }

    // A new target or a camera that just went live jumps; afterwards the ground point travels at a bounded speed.
    const bool reset = follow != cachedFollowTarget || !cachedWasActiveCamera;
    cachedFollowTarget = follow;
    cachedWasActiveCamera = true;
    if (reset || !hasLastClampedGroundPos) {
        lastClampedGroundPos = flatGround;
        hasLastClampedGroundPos = true;
        return;
    }

    const Vector2 travel{ground.x - lastClampedGroundPos.x, ground.z - lastClampedGroundPos.z};
    const float allowed = maxDeltaPerSecond * deltaTime;
    // A zero time step or a limit of zero or less lets the move through whole. At 8 units per
    // second and a step of 0.02 seconds, 0.16 units are allowed, so a travel of 0.1 passes.
    if (deltaTime <= 0 || maxDeltaPerSecond <= 0 || travel.Magnitude() <= allowed) {
        lastClampedGroundPos = flatGround;
        return;
    }
    // A travel of (3, 4) has length 5; with 0.16 allowed the step is (0.096, 0.128). The y of this
    // flat vector carries world z.
    const Vector2 step = travel.Normalized() * allowed;
    const Vector3 moved{lastClampedGroundPos.x + step.x, groundY, lastClampedGroundPos.z + step.y};
    state.positionCorrection.x += moved.x - ground.x;
    state.positionCorrection.z += moved.z - ground.z;
    // Stores the limited point, not the wanted one, so the rest of the distance is made up over
    // the following updates.
    lastClampedGroundPos = moved;
}

}  // namespace hollowmere
