/*
 * Declares the world camera's component, which owns the render texture and the numbers needed to
 * place it on screen. Callers pick a mode or report a new resolution, and the private target
 * methods rebuild the texture and its depth binding to suit. Code that draws or picks through the
 * texture reads the offset, scroll and scale from here, or uses the conversion methods, which
 * already apply them.
 */
#pragma once

#include <functional>

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/foundation/IntVector.h"

namespace engine {
class Animator;
class Bloom;
class Camera;
class CameraBrain;
class PostProcessProfile;
class PostProcessVolume;
class RenderTexture;
}  // namespace engine

namespace hollowmere {

class BlitCameraRT;
class DeformTextureCamera;

// Native draws to the screen unless ShouldUpscale holds; Lightweight goes through a texture at any
// pixel size.
enum class RenderMode { Native, Lightweight };

// The engine camera that draws the world: straight to the screen, or into a small target that keeps art pixels
// whole and is enlarged afterwards. It also swaps post-process profiles and plays camera animations.
class MainCamera : public Behaviour {
public:
    // Static, so one subscription hears every instance, and a subscriber has to remove itself
    // before it dies.
    static inline Event<RenderMode> OnRenderModeChanged;

    // Null while the world is drawn straight to the screen. A rebuild replaces the object, so
    // fetch it again rather than keep it.
    Ref<RenderTexture> GetRenderTexture() const { return renderTexture; }
    bool IsUpscaled() const { return isUpscaled; }
    // Keeps its last value after upscaling stops, so check IsUpscaled first.
    IntVector2 UpscaledScreenSize() const { return upscaledScreenSize; }
    // Screen pixels cut off at the low edges of the enlarged picture, margin included.
    IntVector2 UpscaleOffset() const { return upscaleOffset; }
    IntVector2 UpscaleScroll() const { return upscaleScroll; }
    // Each side is held within one art pixel.
    void SetUpscaleScroll(IntVector2 scroll);
    Ref<Camera> GetCamera() const { return cameraComponent; }
    Ref<PostProcessVolume> GetPostProcessVolume() const { return postProcessVolume; }
    Ref<Animator> GetAnimator();
    bool IsDepthCopyActive() const { return depthCopyActive; }
    bool IsFreeCamera() const { return isFreeCamera; }

    void SetRenderType(RenderMode mode);
    RenderMode GetRenderType() const { return renderMode; }
    void OnResolutionChanged(int width, int height);

    static bool ShouldUpscale(RenderMode mode, int pixelSize);
    static void GetUpscaledRenderSize(int screenWidth, int screenHeight, int pixelSize, int& renderWidth,
                                      int& renderHeight, IntVector2& offset);
    // With one art pixel of margin on every side.
    static void GetUpscaledRenderTarget(int screenWidth, int screenHeight, int pixelSize, int& renderWidth,
                                        int& renderHeight, IntVector2& offset);

    // Converts texture pixels to window pixels and leaves z as it is; ScreenToRenderTarget goes
    // the other way.
    Vector3 RenderTargetToScreen(Vector3 point) const;
    Vector3 ScreenToRenderTarget(Vector3 point) const;
    // The window's present size over the size the target was built for: 0.5 on both axes if a
    // target for 1920x1080 is shown in a 960x540 window.
    Vector2 GetUpscaledToScreenScale() const;

    void ApplyPostProcessingState(bool enabled);
    void SetPostProcessProfile(std::string profileName);
    void ResetPostProcessProfile();
    void AddAdditionalBloomThresholdGetter(std::function<float()> getter);
    void UpdateBloomThreshold();
    Ref<Bloom> CachedBloom() const { return bloom; }

    void PlayAnimation(std::string animationName, Callback<> onFinished);
    void SetFreeCameraMode(bool on);

    void SetDepthCopyEnabled(bool enabled);
    Vector3 GetGroundPointPos() const;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    REFLECTED(MainCamera);

    void ApplyRenderTarget(int width, int height);
    void ReCreateRenderTexture(bool upscale, int width, int height);
    void ReleaseRenderTexture();
    void SetupDepthBinding();
    void ReleaseDepthBinding();
    void BindDepth();
    void OnAnyPreRender(Ref<Camera> camera);
    void OnAnyPostRender(Ref<Camera> camera);
    void ResizeDeformCamera();
    void CheckRenderTarget();
    void CacheBloom();
    void ApplyPostProcessProfile(const Ref<PostProcessProfile>& profile);
    void FreeCameraStep();
    void OnAnimationFinished();
    IntVector2 CurrentResolution() const;

    Weak<PostProcessVolume> postProcessVolume;
    Weak<Camera> cameraComponent;
    Weak<DeformTextureCamera> deformTextureCamera;
    RenderMode renderMode = RenderMode::Native;
    Weak<hollowmere::BlitCameraRT> blitCameraRT;
    float bloomBaseThreshold = 1.08f;
    List<Ref<PostProcessProfile>> postProcessProfiles;
    std::vector<std::function<float()>> additionalThresholdGetters;
    Ref<Bloom> bloom;
    Ref<PostProcessProfile> defaultPostProcessProfile;
    // A strong reference, unlike the weak ones to scene components: this class creates the texture
    // and must release it.
    Ref<RenderTexture> renderTexture;
    // The pixel size at the last rebuild or resolution change, against which CheckRenderTarget
    // detects a new one.
    int prevPixelSize = 0;
    bool isUpscaled = false;
    IntVector2 upscaledScreenSize;
    IntVector2 upscaleOffset;
    // In screen pixels, added to upscaleOffset, and reset to zero whenever the target is applied
    // anew.
    IntVector2 upscaleScroll;
    // True only while this class has bound its own texture's depth globally; it guards against
    // restoring the white texture over a binding made elsewhere.
    bool depthCopyActive = false;
    float freeCameraSizeK = 1;  // the zoom of free-camera mode, driven by camera animations
    bool isFreeCamera = false;
    float storedOrthographicSize = 0;
    std::string currentAnimationName;
    bool waitingForEnterAnimation = false;
    bool isPlayingAnimation = false;
    Callback<> onAnimationFinished;
    Weak<Animator> animator;
};

}  // namespace hollowmere
