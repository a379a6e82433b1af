/*
 * Decides where the world camera draws, and keeps the render texture, the depth binding and the
 * coordinate conversions in step with that choice. The first frame, a mode change, a resolution
 * change and the per-frame check all lead to ApplyRenderTarget, which builds a texture for
 * Lightweight or upscaled drawing and releases it for direct drawing. The render hooks then set
 * the world keyword and bind depth around the world camera's own pass. The two conversion methods
 * rely on the offset, scroll and screen size recorded when the texture was built or scrolled.
 */
#include "game/rendering/camera/MainCamera.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/post/PostProcessing.h"
#include "game/diagnostics/DevUtils.h"
#include "game/environment/DeformTextureCamera.h"
#include "game/environment/lights/LightRTManager.h"
#include "game/rendering/camera/BlitCameraRT.h"
#include "game/rendering/platform/PlatformFeatures.h"
#include "game/rendering/platform/ResolutionConfig.h"

namespace hollowmere {
namespace {

constexpr float CAMERA_PITCH = 53.130104f;  // four down for every three forward
const ShaderProperty WORLD_RENDER = "WORLD_RENDER";
const ShaderProperty CAMERA_DEPTH_TEXTURE = "_CameraDepthTexture";

// At least 1, so it can serve as a divisor and as a scroll limit.
int ArtPixelSize() { return Math::Max(1, ResolutionConfig::PixelSize()); }

// Rounds up for non-negative values: 1080 by 7 gives 1086 / 7 = 155, where plain division gives
// 154.
int CeilDivide(int value, int divisor) { return (value + divisor - 1) / divisor; }

}  // namespace

REFLECT_ENUM(RenderMode);

REFLECT(MainCamera, Behaviour) {
    FIELD(postProcessVolume);
    FIELD(cameraComponent);
    FIELD(deformTextureCamera);
    FIELD(renderMode);
    FIELD(blitCameraRT);
    FIELD(bloomBaseThreshold);
    FIELD(postProcessProfiles);
    FIELD(freeCameraSizeK);
    METHOD(PlayAnimation);
    METHOD(SetFreeCameraMode);
}

void MainCamera::OnCreate() {
    if (!cameraComponent) cameraComponent = GetComponent<Camera>();
    ApplyPostProcessingState(PlatformFeatures::IsPostProcessingEnabled());
    GetTransform()->SetRotation(Quaternion::Euler(CAMERA_PITCH, 0, 0));
    if (!postProcessVolume) postProcessVolume = GetComponent<PostProcessVolume>();
    if (!postProcessVolume) Log::Warning("PostProcessVolume wasn't found");
    // Gives CheckRenderTarget a starting value, so the first frame is not taken for a change of
    // pixel size.
    prevPixelSize = ResolutionConfig::PixelSize();
    defaultPostProcessProfile = postProcessVolume ? postProcessVolume->sharedProfile : nullptr;
    CacheBloom();
    // These events fire for any camera and outlive this object, so OnDestroy must remove both
    // handlers.
    Camera::OnAnyPreRender.Add(this, &MainCamera::OnAnyPreRender);
    Camera::OnAnyPostRender.Add(this, &MainCamera::OnAnyPostRender);
}

void MainCamera::OnFirstFrame() {
    // Lightweight needs this call: CheckRenderTarget rebuilds in that mode only when the pixel
    // size changes, so it would not make the first texture.
    if (renderMode == RenderMode::Lightweight || ShouldUpscale(renderMode, ResolutionConfig::PixelSize())) {
        const IntVector2 resolution = CurrentResolution();
        ApplyRenderTarget(resolution.x, resolution.y);
    }
}

void MainCamera::OnDestroy() {
    Camera::OnAnyPreRender.Remove(this, &MainCamera::OnAnyPreRender);
    Camera::OnAnyPostRender.Remove(this, &MainCamera::OnAnyPostRender);
    ReleaseRenderTexture();
}

void MainCamera::OnFrame() {
    if (isFreeCamera) FreeCameraStep();
    CheckRenderTarget();
}

IntVector2 MainCamera::CurrentResolution() const {
    // The configured resolution wins; the window's size is only a fallback.
    const Ref<ResolutionConfig> current = ResolutionConfig::currentResolution;
    if (current) return {current->width, current->height};
    return {Screen::Width(), Screen::Height()};
}

bool MainCamera::ShouldUpscale(RenderMode mode, int pixelSize) {
    // The target has two texels per art pixel, so at pixel size 2 it would match the screen one to
    // one and there would be nothing to enlarge.
    return pixelSize >= 3 && mode == RenderMode::Native && DevUtils::IsWorldUpscaleEnabled() &&
           PlatformFeatures::Current() && PlatformFeatures::Current()->worldUpscale;
}

void MainCamera::GetUpscaledRenderSize(int screenWidth, int screenHeight, int pixelSize, int& renderWidth,
                                       int& renderHeight, IntVector2& offset) {
    const int pixel = Math::Max(1, pixelSize);
    // Rounds up so that the art pixels cover the whole screen. For 1920x1080 at pixel size 7 that
    // is 275x155 art pixels, a 550x310 target covering 1925x1085 screen pixels.
    const int artWidth = Math::Max(1, CeilDivide(screenWidth, pixel));
    const int artHeight = Math::Max(1, CeilDivide(screenHeight, pixel));
    renderWidth = 2 * artWidth;
    renderHeight = 2 * artHeight;
    // Half of the surplus in screen pixels, which centres the picture: 5 spare pixels give an
    // offset of 2.
    offset = {(pixel * artWidth - screenWidth) / 2, (pixel * artHeight - screenHeight) / 2};
}

void MainCamera::GetUpscaledRenderTarget(int screenWidth, int screenHeight, int pixelSize, int& renderWidth,
                                         int& renderHeight, IntVector2& offset) {
    GetUpscaledRenderSize(screenWidth, screenHeight, pixelSize, renderWidth, renderHeight, offset);
    const int pixel = Math::Max(1, pixelSize);
    // Two texels on each side make one art pixel of margin. The example grows to 554x314 and its
    // offset from 2 to 9, as the offset counts screen pixels, not texels.
    renderWidth += 4;
    renderHeight += 4;
    offset = offset + pixel;
}

void MainCamera::SetUpscaleScroll(IntVector2 scroll) {
    // The limit matches the margin. At pixel size 7 with offset 9, the shift stays between 2 and
    // 16 of the 19 spare pixels, so the screen never reaches past the target's edge.
    const int limit = ArtPixelSize();
    upscaleScroll = {Math::Clamp(scroll.x, -limit, limit), Math::Clamp(scroll.y, -limit, limit)};
}

void MainCamera::SetRenderType(RenderMode mode) {
    renderMode = mode;
    // Recorded now so that the next CheckRenderTarget does not build the same target again.
    prevPixelSize = ResolutionConfig::PixelSize();
    const IntVector2 resolution = CurrentResolution();
    ApplyRenderTarget(resolution.x, resolution.y);
    // Raised after the new target is in place, so listeners that ask for the render texture get
    // the current one.
    OnRenderModeChanged(mode);
}

void MainCamera::OnResolutionChanged(int width, int height) {
    prevPixelSize = ResolutionConfig::PixelSize();
    ApplyRenderTarget(width, height);
    // Has to follow ApplyRenderTarget, because it reads the new texture's size.
    ResizeDeformCamera();
}

void MainCamera::ResizeDeformCamera() {
    if (!deformTextureCamera || !cameraComponent) return;
    const float size = cameraComponent->orthographicSize;
    if (isUpscaled && renderTexture) {
        const Vector2Int target = renderTexture->Size();
        // Half the world target is one texel per art pixel: 554x314 becomes 277x157.
        deformTextureCamera->ChangeRenderTargetSize(target.x / 2, target.y / 2, size);
    } else {
        deformTextureCamera->ChangeRenderTargetSize(ResolutionConfig::Width(), ResolutionConfig::Height(), size);
    }
}

void MainCamera::CheckRenderTarget() {
    const int pixelSize = ResolutionConfig::PixelSize();
    const bool upscale = ShouldUpscale(renderMode, pixelSize);
    const bool pixelSizeChanged = pixelSize != prevPixelSize;
    // Rebuilds when upscaling goes on or off, or when the pixel size changes while a texture is in
    // use. Direct drawing has no texture that depends on the pixel size.
    const bool rebuild = upscale != isUpscaled || (upscale && isUpscaled && pixelSizeChanged) ||
                         (renderMode == RenderMode::Lightweight && pixelSizeChanged);
    if (!rebuild) return;
    prevPixelSize = pixelSize;
    const IntVector2 resolution = CurrentResolution();
    ApplyRenderTarget(resolution.x, resolution.y);
}

// The given size matters only for upscaling; a Lightweight texture takes its size from
// ResolutionConfig.
void MainCamera::ApplyRenderTarget(int width, int height) {
    const bool upscale = ShouldUpscale(renderMode, ResolutionConfig::PixelSize());
    if (renderMode == RenderMode::Lightweight || upscale) {
        if (blitCameraRT) blitCameraRT->GetSceneObject()->SetActive(true);
        ReCreateRenderTexture(upscale, width, height);
        return;
    }
    ReleaseRenderTexture();
    if (blitCameraRT) blitCameraRT->GetSceneObject()->SetActive(false);
    isUpscaled = false;
    upscaleOffset = {};
    upscaleScroll = {};
}

// Unbinds before releasing, so that neither the global depth texture nor the camera still refers
// to the texture when it goes. Each step checks its own state, so calling this with nothing
// allocated is harmless.
void MainCamera::ReleaseRenderTexture() {
    ReleaseDepthBinding();
    if (cameraComponent) cameraComponent->targetTexture = nullptr;
    if (renderTexture) renderTexture->Release();
    renderTexture = nullptr;
}

void MainCamera::ReCreateRenderTexture(bool upscale, int width, int height) {
    ReleaseRenderTexture();
    isUpscaled = upscale;
    upscaleScroll = {};

    int targetWidth = 0;
    int targetHeight = 0;
    if (upscale) {
        const int pixel = ArtPixelSize();
        // Remembers the size this target was built for; GetUpscaledToScreenScale compares it with
        // the real window.
        upscaledScreenSize = {Math::Max(1, width), Math::Max(1, height)};
        GetUpscaledRenderTarget(width, height, pixel, targetWidth, targetHeight, upscaleOffset);
        Log::Message("World upscale RT [{0}x{1}] screen [{2}x{3}] pixelSize [{4}] offset [{5},{6}]", targetWidth,
                     targetHeight, width, height, pixel, upscaleOffset.x, upscaleOffset.y);
    } else {
        targetWidth = Math::Max(1, ResolutionConfig::Width());
        targetHeight = Math::Max(1, ResolutionConfig::Height());
        upscaleOffset = {};
    }

    renderTexture = New<RenderTexture>(targetWidth, targetHeight, DepthBuffer::Yes, TargetFormat::Rgba8);
    // Point filtering keeps texel edges hard when the picture is enlarged.
    renderTexture->filterMode = FilterMode::Point;
    renderTexture->wrapMode = WrapMode::Clamp;
    if (cameraComponent) cameraComponent->targetTexture = renderTexture;

    if (renderMode == RenderMode::Lightweight) {
        if (GamePlatformResolver::Current() == GamePlatform::PS4) {
            // On this path depthCopyActive stays false, so BindDepth leaves the global texture
            // alone before each render.
            if (cameraComponent) cameraComponent->publishDepth = true;
            Shader::Globals().SetTexture(CAMERA_DEPTH_TEXTURE, nullptr);
        } else {
            SetupDepthBinding();
        }
    }
    LightRTManager::NotifyWorldRenderTargetChanged();
}

// Enabling has no effect without a render texture, and the binding ends when that texture is
// released.
void MainCamera::SetDepthCopyEnabled(bool enabled) {
    if (enabled) {
        SetupDepthBinding();
    } else {
        ReleaseDepthBinding();
    }
}

void MainCamera::SetupDepthBinding() {
    ReleaseDepthBinding();
    if (!renderTexture) return;
    depthCopyActive = true;
    BindDepth();
}

void MainCamera::ReleaseDepthBinding() {
    if (!depthCopyActive) return;
    depthCopyActive = false;
    // Puts a plain texture in place, so shaders do not go on sampling the depth of a texture about
    // to be released.
    Shader::Globals().SetTexture(CAMERA_DEPTH_TEXTURE, Texture::White());
}

void MainCamera::BindDepth() {
    if (depthCopyActive && renderTexture)
        Shader::Globals().SetTexture(CAMERA_DEPTH_TEXTURE, renderTexture->DepthTexture());
}

// The keyword is on exactly while the world draws.
void MainCamera::OnAnyPreRender(Ref<Camera> camera) {
    if (camera != cameraComponent) return;
    Shader::Globals().SetKeyword(WORLD_RENDER, true);
    // The depth property is global and others can overwrite it, so it is bound again before each
    // world render.
    BindDepth();
}

void MainCamera::OnAnyPostRender(Ref<Camera> camera) {
    if (camera == cameraComponent) Shader::Globals().SetKeyword(WORLD_RENDER, false);
}

Vector2 MainCamera::GetUpscaledToScreenScale() const {
    const int screenWidth = Screen::Width();
    const int screenHeight = Screen::Height();
    // A window or recorded size with an empty side gives a neutral scale instead of a division by
    // zero.
    if (screenWidth < 1 || screenHeight < 1 || upscaledScreenSize.x < 1 || upscaledScreenSize.y < 1) return {1, 1};
    return {static_cast<float>(screenWidth) / static_cast<float>(upscaledScreenSize.x),
            static_cast<float>(screenHeight) / static_cast<float>(upscaledScreenSize.y)};
}

Vector3 MainCamera::RenderTargetToScreen(Vector3 point) const {
    // Without a texture the camera draws straight to the screen and both spaces are the same.
    if (!renderTexture) return point;
    if (!isUpscaled) {
        const Vector2Int target = renderTexture->Size();
        return {point.x * static_cast<float>(Screen::Width()) / static_cast<float>(target.x),
                point.y * static_cast<float>(Screen::Height()) / static_cast<float>(target.y), point.z};
    }
    const Vector2 scale = GetUpscaledToScreenScale();
    // Two texels span one art pixel. At pixel size 7, with offset 9, no scroll and scale 1, texel
    // 100 lands on 100 * 3.5 - 9 = 341.
    const float texelsToPixels = static_cast<float>(ResolutionConfig::PixelSize()) / 2;
    const IntVector2 shift = upscaleOffset + upscaleScroll;
    return {scale.x * (point.x * texelsToPixels - static_cast<float>(shift.x)),
            scale.y * (point.y * texelsToPixels - static_cast<float>(shift.y)), point.z};
}

Vector3 MainCamera::ScreenToRenderTarget(Vector3 point) const {
    if (!renderTexture) return point;
    if (!isUpscaled) {
        const Vector2Int target = renderTexture->Size();
        return {point.x * static_cast<float>(target.x) / static_cast<float>(Screen::Width()),
                point.y * static_cast<float>(target.y) / static_cast<float>(Screen::Height()), point.z};
    }
    const Vector2 scale = GetUpscaledToScreenScale();
    const float texelsToPixels = static_cast<float>(ResolutionConfig::PixelSize()) / 2;
    const IntVector2 shift = upscaleOffset + upscaleScroll;
    // Undoes RenderTargetToScreen in reverse order, (341 + 9) / 3.5 = 100, so the two must change
    // together.
    return {(point.x / scale.x + static_cast<float>(shift.x)) / texelsToPixels,
            (point.y / scale.y + static_cast<float>(shift.y)) / texelsToPixels, point.z};
}

Vector3 MainCamera::GetGroundPointPos() const {
    if (!cameraComponent) return {};
    // Casts through the middle of the view. A miss gives the same default Vector3 as a missing
    // camera.
    const Ray ray = cameraComponent->ViewportPointToRay({0.5f, 0.5f});
    constexpr int GROUND_LAYERS = 0b1111;
    const Physics::Hit hit =
        Physics::Raycast(ray.origin, ray.direction, std::numeric_limits<float>::infinity(), QueryFilter(GROUND_LAYERS));
    return hit ? hit->point : Vector3();
}

}  // namespace hollowmere
