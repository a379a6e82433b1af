/*
 * Draws the registered fake lights into a half-float texture just before the source camera draws,
 * and publishes it through shader globals. Registration and policy decide a shader keyword, which
 * is turned on when the policy wants the texture and at least one light is registered. For the
 * source camera, the pre-render handler then publishes the full texture, a tiny clear picture when
 * no circle shows, or cleared values when the texture cannot be made. The view has to be copied
 * before the light camera renders.
 */
#include "game/environment/lights/LightRTManager.h"

#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "game/definitions/MireConstsLayers.h"
#include "game/environment/lights/LightFaker.h"
#include "game/environment/lights/SwitchLightPolicy.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/rendering/camera/MainCamera.h"

namespace hollowmere {

REFLECT(LightRTManager, Behaviour) {
    FIELD(worldHalfExtent);
    FIELD(cameraHeight);
}

namespace {

const ShaderProperty LIGHT_RT = "_LightRT";
const ShaderProperty LIGHT_RT_VIEW_DIR = "_LightRTViewDir";
const ShaderProperty LIGHT_RT_INTENSITY = "_LightRTIntensity";
const ShaderProperty LIGHT_RT_CAMERA_VP_MATRIX = "_LightRTCameraVPMatrix";
const ShaderProperty USE_LIGHT_RT = LightRTManager::KEYWORD;

// Black with full alpha, so that the circles add up over nothing.
const Color CLEAR_COLOR{0, 0, 0, 1};
constexpr int CLEAR_PICTURE_SIDE = 3;  // not a power of two, as the world's picture is not
constexpr float LIGHT_CAMERA_DEPTH = -100;
constexpr float LIGHT_CAMERA_NEAR = 0.1f;
constexpr float FAR_PLANE_MARGIN = 10;

// Fills each column itself, so the result does not depend on what a default Matrix4 holds.
Matrix4 ZeroMatrix() {
    Matrix4 zero;
    for (Vector4& column : zero.columns) column = {0, 0, 0, 0};
    return zero;
}

}  // namespace

Ref<LightRTManager> LightRTManager::Instance() { return EnsureInstance(); }

Ref<LightRTManager> LightRTManager::EnsureInstance() {
    if (instance) return Ref<LightRTManager>(instance);
    const Ref<SceneObject> host = New<SceneObject>(OBJECT_NAME);
    KeepAcrossScenes(host);
    // Made on its own object, it becomes the instance as it is created and sets itself up there.
    return host->AddComponent<LightRTManager>();
}

void LightRTManager::NotifyWorldRenderTargetChanged() {
    if (const Ref<LightRTManager> manager = instance) manager->ReleaseRT();
}

void LightRTManager::ApplyPolicy() {
    const Ref<LightRTManager> manager = instance;
    if (!manager) {
        // With no manager there is no record of the keyword's state, so it is switched off without
        // a check.
        if (!SwitchLightPolicy::UseLightRT()) WriteClearedGlobals();
        return;
    }
    if (SwitchLightPolicy::UseLightRT() && manager->HasFakers()) {
        // Forgetting the recorded state makes UpdateKeyword see a difference and write the keyword
        // again, even if it was thought to be on.
        manager->keywordApplied = false;
        manager->UpdateKeyword();
        return;
    }
    // Claiming that the keyword is on gets past the early return in ClearGlobals, so it is
    // switched off whatever the record said.
    manager->keywordApplied = true;
    manager->ClearGlobals();
}

void LightRTManager::Register(const Ref<LightFaker>& faker) {
    if (!faker) return;
    // The lights are held in a set, so registering one twice leaves a single entry and one
    // Unregister removes it.
    fakers.Add(faker);
    UpdateKeyword();
}

void LightRTManager::Unregister(const Ref<LightFaker>& faker) {
    fakers.Remove(faker);
    if (fakers.IsEmpty()) ClearGlobals();
}

void LightRTManager::OnCreate() {
    // A later manager gives up its whole object before Init, and the first one stays the instance.
    if (instance && instance != this) {
        Destroy(GetSceneObject());
        return;
    }
    instance = this;
    KeepAcrossScenes(GetSceneObject());
    Init();
}

void LightRTManager::Init() {
    if (!lightCamera) CreateLightCamera();
    EnsureRT(SourceCamera());
    // EnsureRT returns before attaching the texture when its creation fails, so it is attached
    // here in either case.
    if (const Ref<Camera> camera = lightCamera) camera->targetTexture = lightRT;
    HookPreRender();
    UpdateKeyword();
}

void LightRTManager::CreateLightCamera() {
    Ref<Camera> camera = GetComponent<Camera>();
    if (!camera) camera = GetSceneObject()->AddComponent<Camera>();
    // Kept disabled so that the engine does not draw it in its own turn; RenderLightCamera calls
    // it by hand once the view is copied.
    camera->SetEnabled(false);
    camera->orthographic = true;
    camera->orthographicSize = worldHalfExtent;
    camera->clear = CameraClear::SolidColor;
    camera->backgroundColor = CLEAR_COLOR;
    camera->cullingMask = 1 << MireConsts::Layers::FAKE_LIGHTING_OBJECT;
    camera->depth = LIGHT_CAMERA_DEPTH;
    camera->nearClipPlane = LIGHT_CAMERA_NEAR;
    camera->farClipPlane = cameraHeight + FAR_PLANE_MARGIN;
    lightCamera = camera;
}

void LightRTManager::OnEnable() { HookPreRender(); }

void LightRTManager::OnDisable() {
    UnhookPreRender();
    ClearGlobals();
}

void LightRTManager::OnAfterFrame() {
    if (fakers.IsEmpty()) ClearGlobals();
}

void LightRTManager::OnDestroy() {
    UnhookPreRender();
    // Only the manager that is the instance clears the pointer, so the end of a duplicate leaves
    // the first one reachable.
    if (instance == this) instance = nullptr;
    ReleaseRT();
    Shader::Globals().SetKeyword(USE_LIGHT_RT, false);
    keywordApplied = false;
}

void LightRTManager::HookPreRender() {
    // Both Init and OnEnable come here, and the flag keeps the handler from being added twice.
    if (preRenderHooked) return;
    Camera::OnAnyPreRender.Add(this, &LightRTManager::OnCameraPreRender);
    preRenderHooked = true;
}

void LightRTManager::UnhookPreRender() {
    if (!preRenderHooked) return;
    Camera::OnAnyPreRender.Remove(this, &LightRTManager::OnCameraPreRender);
    preRenderHooked = false;
}

Ref<Camera> LightRTManager::SourceCamera() {
    if (const Ref<CameraSystem> cameras = CameraSystem::Instance())
        if (const Ref<Camera> world = cameras->WorldCamera()) return world;
    return Camera::Main();
}

Ref<RenderTexture> LightRTManager::SourceRenderTexture(const Ref<Camera>& source) {
    if (source && source->targetTexture) return source->targetTexture;
    const Ref<CameraSystem> cameras = CameraSystem::Instance();
    const Ref<MainCamera> world = cameras ? cameras->GetMainCamera() : nullptr;
    return world ? world->GetRenderTexture() : nullptr;
}

Vector2Int LightRTManager::WantedTextureSize(const Ref<Camera>& source) {
    const Ref<CameraSystem> cameras = CameraSystem::Instance();
    const Ref<MainCamera> world = cameras ? cameras->GetMainCamera() : nullptr;
    const bool upscaled = world && world->IsUpscaled();
    // An upscaled world's texture size is passed over in favour of a fixed height and the source's
    // aspect, which also serve when no texture is found. At 16:9 a height of 512 gives a width of
    // 910, and 256 gives 455.
    if (!upscaled) {
        if (const Ref<RenderTexture> texture = SourceRenderTexture(source)) return texture->Size();
    }
    const int height = SwitchLightPolicy::IsSwitchPlatform() ? RT_RESOLUTION_SWITCH : RT_RESOLUTION_DEFAULT;
    const float aspect = source ? source->Aspect() : 1.0f;
    const int width = Math::Max(1, Math::RoundToInt(height * aspect));
    return {width, height};
}

bool LightRTManager::EnsureRT(const Ref<Camera>& source) {
    const Vector2Int size = WantedTextureSize(source);
    // A change of size needs a new texture, since the old one is released and not resized.
    if (!lightRT || lightRT->Size() != size) {
        ReleaseRT();
        lightRT = New<RenderTexture>(size.x, size.y, DepthBuffer::No, TargetFormat::RgbaHalf);
        lightRT->SetName(TEXTURE_NAME);
    }
    if (!lightRT->IsCreated()) {
        const float now = Time::RealtimeSinceStartup();
        // After a failed creation, attempts pause so that the device is not asked again at every
        // picture: a failure at 10 s blocks them until 11 s. Callers get false meanwhile. Real
        // time keeps the wait running while game time stands still.
        if (now < renderTargetRecoveryRetryAt) return false;
        if (!lightRT->Create()) {
            renderTargetRecoveryRetryAt = now + RECOVERY_RETRY_SECONDS;
            return false;
        }
        renderTargetRecoveryRetryAt = 0;
    }
    if (const Ref<Camera> camera = lightCamera; camera && camera->targetTexture != lightRT)
        camera->targetTexture = lightRT;
    return true;
}

void LightRTManager::ReleaseRT() {
    if (!lightRT) return;
    // Detached before the release, so the camera is not left aiming at a released texture. A
    // different target is left alone.
    if (const Ref<Camera> camera = lightCamera; camera && camera->targetTexture == lightRT)
        camera->targetTexture = nullptr;
    lightRT->Release();
    lightRT = nullptr;
}

void LightRTManager::OnCameraPreRender(Ref<Camera> camera) {
    if (!SwitchLightPolicy::UseLightRT()) {
        ClearGlobals();
        return;
    }
    if (fakers.IsEmpty()) return;
    const Ref<Camera> source = SourceCamera();
    // The handler is told of any camera, but only the source goes further. That would also stop
    // the light camera's own render from starting another one.
    if (!source || camera != source) return;
    // Needed even when no circle shows, because PublishGlobals reads the light camera's forward
    // direction.
    CopySourceCamera(source);
    // The device needs no change of projection for a texture: both run from the bottom left.
    Shader::Globals().SetMatrix(LIGHT_RT_CAMERA_VP_MATRIX, source->ViewProjectionMatrix());
    // By day no circle shows, and a texture that is clear all over reads the same as a few clear pixels: the full one
    // gives its memory back until a circle shows again.
    if (!IsAnyCircleShown()) {
        ReleaseRT();
        PublishGlobals(ClearPicture());
        return;
    }
    if (!EnsureRT(source)) {
        ClearGlobals();
        return;
    }
    RenderLightCamera();
    PublishGlobals(lightRT);
}

// Sampled as the full texture is, so that the world's shaders draw in the same states by day and by night.
Ref<RenderTexture> LightRTManager::ClearPicture() {
    if (!clearPicture) {
        clearPicture =
            New<RenderTexture>(CLEAR_PICTURE_SIDE, CLEAR_PICTURE_SIDE, DepthBuffer::No, TargetFormat::RgbaHalf);
        clearPicture->SetName(TEXTURE_NAME);
    }
    // The clear is done only while the texture is not created, at first use or after its loss;
    // otherwise the same picture serves again.
    if (!clearPicture->IsCreated()) Graphics::Clear(clearPicture, CLEAR_COLOR);
    return clearPicture;
}

void LightRTManager::CopySourceCamera(const Ref<Camera>& source) {
    const Ref<Camera> camera = lightCamera;
    if (!camera) return;
    const Ref<Transform> own = camera->GetTransform();
    // A direct child of the source is carried along by its parent. Otherwise position and rotation
    // are copied, so that the published view direction matches the source.
    if (own->Parent() != source->GetTransform()) {
        own->SetPosition(source->GetTransform()->Position());
        own->SetRotation(source->GetTransform()->Rotation());
    }
    camera->orthographic = source->orthographic;
    camera->fieldOfView = source->fieldOfView;
    camera->orthographicSize = source->orthographicSize;
    camera->nearClipPlane = source->nearClipPlane;
    camera->farClipPlane = source->farClipPlane;
    camera->ResetWorldToCameraMatrix();
    camera->ResetProjectionMatrix();
    // The matrices go on last, over the plain fields, so that a source with matrices of its own is
    // still matched. Without this the circles could land beside their places on screen.
    camera->SetWorldToCameraMatrix(source->WorldToCameraMatrix());
    camera->SetProjectionMatrix(source->ProjectionMatrix());
}

bool LightRTManager::IsAnyCircleShown() const {
    for (const Weak<LightFaker>& faker : fakers) {
        // An entry whose light or circle is gone counts as not shown.
        const Ref<MeshRenderer> circle = faker ? faker->CircleRenderer() : nullptr;
        if (circle && circle->IsActiveAndEnabled()) return true;
    }
    return false;
}

void LightRTManager::RenderLightCamera() {
    const Ref<Camera> camera = lightCamera;
    if (!camera || !lightRT) return;
    camera->Render();
}

void LightRTManager::PublishGlobals(const Ref<RenderTexture>& lights) {
    ShaderValues& globals = Shader::Globals();
    globals.SetTexture(LIGHT_RT, lights);
    const Vector3 forward = LightCamera()->GetTransform()->Forward();
    globals.SetVector(LIGHT_RT_VIEW_DIR, Vector4(forward.x, forward.y, forward.z, 0));
    globals.SetFloat(LIGHT_RT_INTENSITY, 1);
    // Also brings the keyword back after a failed texture creation had cleared it.
    UpdateKeyword();
}

void LightRTManager::WriteClearedValues() {
    ShaderValues& globals = Shader::Globals();
    // Black takes the place of the lights' texture, so the global does not go on naming one that
    // may be released.
    globals.SetTexture(LIGHT_RT, Texture::Black());
    globals.SetVector(LIGHT_RT_VIEW_DIR, Vector4(0, 0, 0, 0));
    globals.SetFloat(LIGHT_RT_INTENSITY, 0);
    globals.SetMatrix(LIGHT_RT_CAMERA_VP_MATRIX, ZeroMatrix());
}

void LightRTManager::WriteClearedGlobals() {
    WriteClearedValues();
    Shader::Globals().SetKeyword(USE_LIGHT_RT, false);
}

void LightRTManager::ClearGlobals() {
    WriteClearedValues();
    // The values above are written at each call, but the keyword only when it is recorded as on,
    // so repeated calls with no lights do not switch it again.
    if (!keywordApplied) return;
    Shader::Globals().SetKeyword(USE_LIGHT_RT, false);
    keywordApplied = false;
}

void LightRTManager::UpdateKeyword() {
    const bool wanted = SwitchLightPolicy::UseLightRT() && !fakers.IsEmpty();
    if (wanted == keywordApplied) return;
    Shader::Globals().SetKeyword(USE_LIGHT_RT, wanted);
    keywordApplied = wanted;
}

}  // namespace hollowmere
