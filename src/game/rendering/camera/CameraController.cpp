/*
 * Steers one virtual camera for the game. SetTarget puts a hidden dolly transform in the camera's
 * follow slot, AdvanceGlide moves the dolly toward the goal frame by frame, and
 * RestoreDefaultParameters hands the slot to the real target at the end. A shake runs as a routine
 * that drives the gain of the noise component and finishes with a callback. Render mode changes
 * arrive through a MainCamera event and reset the two static subpixel switches, which
 * GetRoundedCameraPosition reads when it fits a position to the pixel grid.
 */
#include "game/rendering/camera/CameraController.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Shader.h"
#include "engine/render/rig/RigComponents.h"
#include "engine/scene/Scene.h"
#include "game/definitions/VisualConsts.h"
#include "game/gameflow/MainGame.h"
#include "game/rendering/camera/CameraRigCustomConfiner.h"
#include "game/rendering/camera/MainCamera.h"
#include "game/rendering/platform/ResolutionConfig.h"

namespace hollowmere {
namespace {

const ShaderProperty idCameraSubOffset = "_CameraSubOffset";
const ShaderProperty idCameraOffset = "_CameraOffset";

}  // namespace

REFLECT_ENUM(CameraNoiseType);
REFLECT_ENUM(CameraController::State);

REFLECT(NoiseProfile) {
    FIELD(type);
    FIELD(profile);
}

REFLECT(CameraController, Behaviour) {
    FIELD(cameraType);
    FIELD(virtualCamera);
    FIELD(noiseProfiles);
}

// Without a world camera no mode is applied here; InitializeIfNeeded then applies one on the first
// target request.
void CameraController::OnCreate() {
    MainCamera::OnRenderModeChanged.Add(this, &CameraController::OnRenderModeChanged);
    cameraSystem = GetComponentInParent<CameraSystem>();
    const Ref<MainCamera> worldCamera = cameraSystem ? cameraSystem->GetMainCamera() : nullptr;
    if (!worldCamera) return;
    subpixelPosition = false;
    OnRenderModeChanged(worldCamera->GetRenderType());
}

void CameraController::OnDestroy() {
    MainCamera::OnRenderModeChanged.Remove(this, &CameraController::OnRenderModeChanged);
}

Vector3 CameraController::CameraSpaceOffset() const {
    const Ref<CameraOffset> offset = virtualCamera ? virtualCamera->GetComponent<CameraOffset>() : nullptr;
    return offset ? offset->offset : Vector3();
}

void CameraController::SetActive(bool active) {
    if (!virtualCamera) return;
    virtualCamera->priority = active ? ACTIVE_VIRTUAL_CAM_PRIORITY : INACTIVE_VIRTUAL_CAM_PRIORITY;
}

// Runs its body once, on the first target or position request. If OnCreate has not found a camera
// system by then, the helper objects go under this object's own parent and the mode falls back to
// Native.
void CameraController::InitializeIfNeeded() {
    if (initialized) return;
    initialized = true;
    const Ref<Transform> parent = cameraSystem ? cameraSystem->GetTransform() : GetTransform()->Parent();
    const Ref<SceneObject> dolly = New<SceneObject>("DollyTarget", parent);
    // Only the transform of the dolly is used, so its object can stay inactive.
    dolly->SetActive(false);
    dollyTarget = dolly->GetTransform();
    fakeFollowTarget = New<SceneObject>("FakeFollowTarget", parent)->GetTransform();
    if (virtualCamera) noise = virtualCamera->GetComponent<CameraNoise>();
    const Ref<MainCamera> worldCamera = cameraSystem ? cameraSystem->GetMainCamera() : nullptr;
    OnRenderModeChanged(worldCamera ? worldCamera->GetRenderType() : RenderMode::Native);
}

// Puts the real target back in the follow slot. After SetPosition that target is the fake one,
// which stays at the given point, so the camera goes on holding there.
void CameraController::RestoreDefaultParameters() {
    if (virtualCamera) virtualCamera->follow = actualTarget;
    currentState = State::Default;
    isFollowingFakeTransform = false;
}

void CameraController::SetTargetInstant(const Ref<Transform>& target) {
    InitializeIfNeeded();
    actualTarget = target;
    RestoreDefaultParameters();
    UpdateTargetPosInstant();
}

void CameraController::SetTarget(const Ref<Transform>& target, float duration, Callback<> onCompleted) {
    InitializeIfNeeded();
    // A near-zero duration must not reach AdvanceGlide, where it would be the divisor of the
    // progress.
    if (Math::Abs(duration) < 1e-5f) {
        SetTargetInstant(target);
        if (onCompleted) onCompleted();
        return;
    }
    actualTarget = target;
    // The glide starts from this controller's own transform. The dolly is placed there before the
    // camera follows it, otherwise the camera would head for the spot where the last glide ended.
    followStartPosition = GetTransform()->Position();
    dollyTarget->SetPosition(followStartPosition);
    currentTime = 0;
    followTargetTime = duration;
    if (virtualCamera) virtualCamera->follow = dollyTarget;
    onTargetFollowCompleted = std::move(onCompleted);
    currentState = State::TrackingDolly;
}

void CameraController::SetPosition(Vector3 position, float duration, Callback<> onCompleted) {
    InitializeIfNeeded();
    fakeFollowTarget->SetPosition(position);
    isFollowingFakeTransform = true;
    SetTarget(fakeFollowTarget, duration, std::move(onCompleted));
}

// Forwards to the controller that is live now. With none, nothing happens and onCompleted is not
// called.
void CameraController::SetFollowTarget(const Ref<Transform>& target, float duration, Callback<> onCompleted) {
    const Ref<CameraSystem> system = CameraSystem::Instance();
    const Ref<CameraController> active = system ? system->ActiveCameraController() : nullptr;
    if (active) active->SetTarget(target, duration, std::move(onCompleted));
}

void CameraController::SetFollowTargetInstant(const Ref<Transform>& target) {
    const Ref<CameraSystem> system = CameraSystem::Instance();
    const Ref<CameraController> active = system ? system->ActiveCameraController() : nullptr;
    if (active) active->SetTargetInstant(target);
}

void CameraController::UpdateTargetPosInstant() {
    if (!virtualCamera) return;
    virtualCamera->UpdateInstantly();
    virtualCamera->InvalidatePreviousState();
}

void CameraController::OnFrame() { AdvanceGlide(); }

void CameraController::AdvanceGlide() {
    if (MainGame::IsGamePaused() || currentState != State::TrackingDolly) return;
    const float progress = currentTime / followTargetTime;
    const Ref<Transform> target =
        isFollowingFakeTransform ? Ref<Transform>(fakeFollowTarget) : Ref<Transform>(actualTarget);
    // The goal is read anew on each step, so a target that moves during the glide is still the one
    // reached. If the target is gone, the clock runs on and the callback still comes.
    const Vector3 goal = target ? target->Position() : dollyTarget->Position();
    dollyTarget->SetPosition(Vector3::Lerp(followStartPosition, goal, progress));
    if (progress >= 1) {
        RestoreDefaultParameters();
        // The state is reset and the callback is taken out of its field before the call, so the
        // callback can start another glide without having it wiped afterwards.
        const Callback<> completed = std::exchange(onTargetFollowCompleted, {});
        if (completed) completed();
    }
    currentTime += Time::DeltaTime();
}

void CameraController::SetCameraSpaceOffset(Vector3 offset) {
    if (!cameraSpaceOffset && virtualCamera) cameraSpaceOffset = virtualCamera->GetComponent<CameraOffset>();
    if (cameraSpaceOffset) cameraSpaceOffset->offset = offset;
}

void CameraController::ResetCameraSpaceOffset() { SetCameraSpaceOffset({}); }

// False means that this object has no confiner. A null collider is accepted and switches the
// confiner off, because its IsValid then fails.
bool CameraController::TrySet3DConfinerBounds(const Ref<Collider>& collider) {
    const Ref<CameraRigCustomConfiner> confiner = GetComponent<CameraRigCustomConfiner>();
    if (!confiner) return false;
    confiner->SetBoundingCollider(collider);
    return true;
}

void CameraController::OnRenderModeChanged(RenderMode mode) {
    canMoveBySubpixel = mode == RenderMode::Native;
    subpixelPosition = false;
    // Global shader values outlast the mode that wrote them, so both offsets go to zero until the
    // next rounding writes them.
    Shader::Globals().SetVector(idCameraSubOffset, {});
    Shader::Globals().SetVector(idCameraOffset, {});
    // Only build mode lets the cheap renderer drop the damping; every other camera keeps its feel.
    ApplyFollowBody(cameraType == CameraType::BuildMode ? mode : RenderMode::Native);
}

void CameraController::ApplyFollowBody(RenderMode mode) {
    if (!virtualCamera) return;
    const Ref<SceneObject> pipeline = virtualCamera->GetSceneObject();
    hardLockToTarget = pipeline->GetComponent<HardLockToTarget>();
    framingTransposer = pipeline->GetComponent<FramingTransposer>();
    if (hardLockToTarget) hardLockToTarget->SetEnabled(false);
    if (!framingTransposer) framingTransposer = pipeline->AddComponent<FramingTransposer>();
    // The damping is saved once, before the first overwrite. Reading it again after Lightweight
    // mode would save the zero vector and lose the original value.
    if (!defaultFramingDampingCached) {
        defaultFramingDamping = framingTransposer->damping;
        defaultFramingDampingCached = true;
    }
    framingTransposer->damping = mode == RenderMode::Lightweight ? Vector3() : defaultFramingDamping;
    framingTransposer->SetEnabled(true);
    virtualCamera->InvalidatePreviousState();
}

// A shake that is still running is stopped and its callback is called at once, before the new
// callback takes its place. With no profile for the type, the noise component is left without one
// and no routine starts.
void CameraController::ShakeCamera(CameraNoiseType type, float duration, float fadeDuration, float amplitude,
                                   Callback<> onCompleted) {
    if (noiseRoutine.IsRunning()) {
        noiseRoutine.Stop();
        const Callback<> interrupted = std::exchange(noiseCallback, {});
        if (interrupted) interrupted();
    }
    noiseCallback = std::move(onCompleted);
    if (!noise && virtualCamera) noise = virtualCamera->GetComponent<CameraNoise>();
    const Ref<NoiseSettings> settings = FindNoiseProfile(type);
    if (noise) noise->profile = settings;
    if (!settings) {
        Log::Error("[{0}]: noise type [{1}] is not set up.", "CameraController", type);
        return;
    }
    noiseRoutine = StartRoutine(ShakeSequence(duration, fadeDuration, amplitude));
}

Ref<NoiseSettings> CameraController::FindNoiseProfile(CameraNoiseType type) const {
    for (const NoiseProfile& candidate : noiseProfiles.Items()) {
        if (candidate.type == type) return candidate.profile;
    }
    return {};
}

void CameraController::ShakeCamera(float duration, float fadeDuration, float amplitude, Callback<> onCompleted) {
    StopAllRoutines();
    noiseCallback = std::move(onCompleted);
    noiseRoutine = StartRoutine(ShakeSequence(duration, fadeDuration, amplitude));
}

void CameraController::SetAmplitudeGain(float gain) {
    if (noise) noise->amplitudeGain = gain;
}

Routine CameraController::EaseAmplitude(float from, float to, float fadeDuration) {
    // The ramp is linear and stops short of its end: a fade of 0.5 seconds at 0.2 seconds a frame
    // sets 0, 0.4 and 0.8 of the way, and the line after the loop sets the exact final gain.
    for (float elapsed = 0; elapsed < fadeDuration; elapsed += Time::DeltaTime()) {
        SetAmplitudeGain(from + Math::Clamp01(elapsed / fadeDuration) * (to - from));
        co_await NextFrame();
    }
    SetAmplitudeGain(to);
    co_await NextFrame();
}

// With a fade, the duration is the time at full strength between the two ramps: 1 second with a
// fade of 0.25 takes about 1.5 seconds. Without one, the gain switches on and off at once.
Routine CameraController::ShakeSequence(float duration, float fadeDuration, float amplitude) {
    if (fadeDuration != 0) {
        co_await EaseAmplitude(0, amplitude, fadeDuration);
        co_await Seconds(duration);
        co_await EaseAmplitude(amplitude, 0, fadeDuration);
    } else {
        SetAmplitudeGain(amplitude);
        co_await Seconds(duration);
        SetAmplitudeGain(0);
    }
    FinishShake();
}

// The handle is dropped before the callback runs, so a shake started from the callback does not
// find this ending routine and stop it. The profile is cleared too, so the overload without a type
// needs a profile to be set again.
void CameraController::FinishShake() {
    if (noise) noise->profile = nullptr;
    noiseRoutine = {};
    const Callback<> completed = std::exchange(noiseCallback, {});
    if (completed) completed();
}

// Rounds to two grids: fine is the screen-pixel grid, whose step shrinks as pixelSize grows (scale
// is 1 at size 2 and 0.5 at size 4), and coarse is the art-pixel grid. The result is fine or
// coarse depending on canMoveBySubpixel, and the difference goes to the shaders. Callers pass
// writeOffsetToShader only for the live camera, since the values are shared by all.
Vector3 CameraController::GetRoundedCameraPosition(Vector3 position, int pixelSize, bool writeOffsetToShader) {
    const float scale = 2.0f / static_cast<float>(Math::Max(pixelSize, 1));
    const Vector3 screenStep = VisualConsts::XYZ_STEP * scale;
    Vector3 fine{Math::Round(position.x / screenStep.x) * screenStep.x,
                 Math::Round(position.y / screenStep.y) * screenStep.y,
                 Math::Round(position.z / screenStep.z) * screenStep.z};
    Vector3 coarse = VisualConsts::GetRoundedPosXYZ(fine, VisualConsts::GRAPHICAL_PIXEL_SIZE, 1);

    const Ref<CameraSystem> system = CameraSystem::Instance();
    if (system && system->SnapCameraToArtPixels()) {
        // The world picture is drawn on art pixels and the blit scrolls the rest.
        coarse = VisualConsts::GetRoundedPosXYZ(position, VisualConsts::GRAPHICAL_PIXEL_SIZE, 1);
        // With fine equal to coarse, the shader offsets below come out as zero and the return
        // value is on art pixels in both modes. The remainder reaches the screen once, through the
        // scroll.
        fine = coarse;
        const Ref<MainCamera> worldCamera = system->GetMainCamera();
        if (writeOffsetToShader && worldCamera) worldCamera->SetUpscaleScroll(GetUpscaleScroll(position - coarse));
    }

    const Vector3 screenPixelsPerUnit{100, 59.99999f, 80};
    // Turns world units into screen pixels: at pixelSize 4, a difference of 0.005 on x gives 0.005
    // * 100 * 2 = 1.
    const Vector3 sub = Vector3::Scale(fine - coarse, screenPixelsPerUnit) * (static_cast<float>(pixelSize) / 2);
    Shader::Globals().SetVector(idCameraSubOffset, subpixelPosition ? Vector4(sub, 0) : Vector4());
    if (writeOffsetToShader) Shader::Globals().SetVector(idCameraOffset, Vector4(sub, 0));
    return canMoveBySubpixel ? fine : coarse;
}

// Uses the real pixel size from ResolutionConfig, because the size handed to the rounding is 2
// while the picture is enlarged. Height and depth both shift the picture vertically, so they are
// added before rounding. At pixel size 4 the scale is 0.5, and a delta of 0.05 on y gives 0.05 /
// 0.00833 = 6 pixels.
IntVector2 CameraController::GetUpscaleScroll(Vector3 delta) {
    const float scale = 2.0f / static_cast<float>(Math::Max(ResolutionConfig::PixelSize(), 1));
    const float horizontal = delta.x / (scale * VisualConsts::X_STEP);
    const float vertical = delta.z / (scale * VisualConsts::Z_STEP) + delta.y / (scale * 0.01666667f);
    return {Math::RoundToInt(horizontal), Math::RoundToInt(vertical)};
}

}  // namespace hollowmere
