#pragma once

#include "engine/render/ShaderValues.h"
#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/rendering/platform/PlatformFeatureEntry.h"

namespace engine {
class Material;
class MeshFilter;
class MeshRenderer;
class RenderTexture;
}  // namespace engine

namespace hollowmere {

// Which look the platform gives the clouds' shadows.
namespace CloudsShadowPolicy {

PlatformCloudAppearance ActiveAppearance();
bool UseCloudsRTOverlay();
bool UseReplacedCloudMaterial();

}  // namespace CloudsShadowPolicy

// The drifting shadows of the clouds, in the look the platform asks for: the cloud quad itself, a texture of it seen
// from straight above that world shaders darken the sun with, or a cheaper quad fed the same density and drift.
class CloudsController : public Behaviour {
public:
    static constexpr float CAPTURE_MARGIN = 5.0f;  // above and below the cloud mesh
    static constexpr float MAX_WIND_DELTA_TIME = 0.1f;
    static constexpr const char* TEXTURE_NAME = "_CloudsRT";
    static constexpr const char* KEYWORD = "USE_CLOUDS_RT";

    Weak<SceneObject> defaultCloudsQuad;
    Weak<SceneObject> replacedCloudsQuad;
    Ref<Material> rtShadowMaterial;        // else the world's clouds material
    Ref<Material> replacedShadowMaterial;  // else the replaced quad's own
    float shadowStrength = 0.35f;
    int resolution = 1024;  // of the square capture

    Ref<RenderTexture> CloudsRT() const { return cloudsRT; }
    const Matrix4& ViewProjMatrix() const { return viewProjMatrix; }
    // The drift over one step of real time, at this wind.
    static float DriftStep(float seconds, float speed, float acceleration, float wind);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;

private:
    REFLECTED(CloudsController);

    void OnAppearanceChanged(PlatformCloudAppearance appearance);
    void RunRenderTexturePath();
    void RunReplacedPath();
    void ShowDefaultLook();
    void FallBackToDefault();
    void SetQuadsShown(bool defaultShown, bool replacedShown);
    void ClearReplacedBlock();
    Ref<MeshFilter> FindCaptureFilter();
    Ref<MeshRenderer> ReplacedRenderer();
    void FillPropertyBlock(const Ref<Material>& material);
    void AdvanceDrift(const Ref<Material>& material);
    void EnsureCaptureTexture();
    void Capture(const Ref<MeshFilter>& filter, const Ref<Material>& material);
    void PublishGlobals();
    void ClearGlobals();
    void SetKeyword(bool enabled);
    void LogOnce(bool& logged, std::string_view text);
    void ReleaseCaptureTexture();

    MaterialPropertyBlock propertyBlock;
    Ref<RenderTexture> cloudsRT;
    Matrix4 viewProjMatrix;
    bool keywordApplied = false;
    std::optional<PlatformCloudAppearance> lastAppearance;  // none before the first frame
    float windScrollOffset = 0;
    float lastWindIntegrateTime = -1;  // real seconds; below 0 before the first step
    Weak<MeshFilter> defaultMeshFilter;
    Weak<MeshRenderer> replacedMeshRenderer;
    bool loggedMissingRtPathRefs = false;
    bool loggedMissingRtMaterial = false;
    bool loggedMissingReplacedPathRefs = false;
    bool loggedMissingReplacedRenderer = false;
};

}  // namespace hollowmere
