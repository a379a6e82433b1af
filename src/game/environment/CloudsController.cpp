/*
 * Shows the clouds in one of three ways, as the platform's features ask: the default quad, a
 * replacement quad, or a picture of the cloud mesh taken from above and published to the global
 * shader values. OnAfterFrame chooses the path each frame, and a path that lacks a mesh, renderer
 * or material logs it once and falls back to the default look. The capture and replacement paths
 * share propertyBlock, which carries density and wind drift. It must be filled before the capture,
 * and the capture must precede publishing.
 */
#include "game/environment/CloudsController.h"

#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "game/environment/ControllableParameters.h"
#include "game/environment/WeatherSystem.h"
#include "game/rendering/platform/PlatformFeatures.h"
#include "game/world/objects/GlobalResources.h"

namespace hollowmere {

REFLECT(CloudsController, Behaviour) {
    FIELD(defaultCloudsQuad);
    FIELD(replacedCloudsQuad);
    FIELD(rtShadowMaterial);
    FIELD(replacedShadowMaterial);
    FIELD(shadowStrength);
    FIELD(resolution);
}

namespace {

const ShaderProperty CLOUDS_RT = "_CloudsRT";
const ShaderProperty CLOUDS_RT_VIEW_PROJ_MATRIX = "_CloudsRTViewProjMatrix";
const ShaderProperty CLOUDS_RT_INTENSITY = "_CloudsRTIntensity";
const ShaderProperty CLOUDS_SHADOW_STRENGTH = "_CloudsShadowStrength";
const ShaderProperty CLOUDS_DENSITY = "_CloudsDensity";
const ShaderProperty CLOUD_WIND_SPEED = "_CloudWindSpeed";
const ShaderProperty CLOUD_WIND_ACCEL = "_CloudWindAccel";
const ShaderProperty CLOUD_WIND_OFFSET = "_CloudWindOffset";
const ShaderProperty WIND_VALUE = "_WindValue";
const ShaderProperty USE_CLOUDS_RT = CloudsController::KEYWORD;

// Keeps the capture box from collapsing to zero width or depth when the mesh has no extent on an
// axis, which would make the orthographic projection divide by zero.
constexpr float MIN_HALF_EXTENT = 0.01f;
constexpr float CAPTURE_NEAR = 0.01f;
constexpr float CAPTURE_FAR_MARGIN = 10;

float MaterialFloat(const Ref<Material>& material, ShaderProperty name) {
    // A missing material or property counts as 0, so that term adds nothing to the drift.
    return material && material->Find(name) ? material->GetFloat(name) : 0;
}

float CurrentWind() {
    const Ref<WeatherSystem> weather = WeatherSystem::Instance();
    // Without a weather system the wind is read back from the global shader values.
    const float wind = weather ? weather->WindValue() : Shader::Globals().GetFloat(WIND_VALUE);
    return Math::Clamp01(wind);
}

// The box that a mesh fills in the world, however its object is turned.
Bounds WorldBounds(const Ref<MeshFilter>& filter) {
    const Bounds local = filter->mesh->GetBounds();
    const Matrix4& toWorld = filter->GetTransform()->LocalToWorld();
    const Vector3 axes[3] = {toWorld.MultiplyVector({local.extents.x, 0, 0}),
                             toWorld.MultiplyVector({0, local.extents.y, 0}),
                             toWorld.MultiplyVector({0, 0, local.extents.z})};
    Vector3 half;
    // Summing the absolute parts of the three turned half-axes gives the half-size of the upright
    // box around the turned one. Half-sizes of 2 on x and z, turned 45 degrees about y, become
    // about 2.83 each.
    for (const Vector3& axis : axes) half += Vector3(Math::Abs(axis.x), Math::Abs(axis.y), Math::Abs(axis.z));
    Bounds world;
    // The centre is a point, so the object's position counts here, unlike for the axes above.
    world.center = toWorld.MultiplyPoint3x4(local.center);
    world.extents = half;
    return world;
}

}  // namespace

namespace CloudsShadowPolicy {

PlatformCloudAppearance ActiveAppearance() { return PlatformFeatures::Current()->cloudAppearance; }

bool UseCloudsRTOverlay() { return ActiveAppearance() == PlatformCloudAppearance::RenderTexture; }

bool UseReplacedCloudMaterial() { return ActiveAppearance() == PlatformCloudAppearance::Replaced; }

}  // namespace CloudsShadowPolicy

float CloudsController::DriftStep(float seconds, float speed, float acceleration, float wind) {
    // The cap keeps a long stall from making the clouds jump, and negative time counts as 0. With
    // a speed of 0.1, an acceleration of 0.4 and a wind of 0.5, they move 0.3 per second.
    const float step = Math::Clamp(seconds, 0.0f, MAX_WIND_DELTA_TIME);
    return step * (speed + acceleration * Math::Clamp01(wind));
}

// Clears the log flags, so a reference that is still missing is reported again after each
// enabling. The time of -1 marks the drift clock as not started.
void CloudsController::OnEnable() {
    loggedMissingRtPathRefs = false;
    loggedMissingRtMaterial = false;
    loggedMissingReplacedPathRefs = false;
    loggedMissingReplacedRenderer = false;
    lastAppearance.reset();
    lastWindIntegrateTime = -1;
}

void CloudsController::OnDisable() {
    SetQuadsShown(true, false);
    ClearReplacedBlock();
    // Points the shaders back at black before the texture they sample is released.
    ClearGlobals();
    ReleaseCaptureTexture();
    lastAppearance.reset();
    lastWindIntegrateTime = -1;
}

void CloudsController::OnAfterFrame() {
    const PlatformCloudAppearance appearance = CloudsShadowPolicy::ActiveAppearance();
    // lastAppearance is empty after enabling, so the first frame counts as a change too.
    if (lastAppearance != appearance) OnAppearanceChanged(appearance);
    if (appearance == PlatformCloudAppearance::RenderTexture) {
        RunRenderTexturePath();
        return;
    }
    ClearGlobals();
    if (appearance == PlatformCloudAppearance::Replaced) {
        RunReplacedPath();
    } else {
        ShowDefaultLook();
    }
}

// Cleans up what the outgoing look left behind; lastAppearance is overwritten last because the
// first check still needs the old value.
void CloudsController::OnAppearanceChanged(PlatformCloudAppearance appearance) {
    if (lastAppearance == PlatformCloudAppearance::RenderTexture) ClearGlobals();
    if (appearance != PlatformCloudAppearance::Replaced) ClearReplacedBlock();
    lastAppearance = appearance;
}

void CloudsController::RunRenderTexturePath() {
    const Ref<MeshFilter> filter = FindCaptureFilter();
    if (!filter || !filter->mesh) {
        LogOnce(loggedMissingRtPathRefs,
                "RenderTexture mode needs defaultCloudsQuad (or a child MeshFilter) with a sharedMesh.");
        FallBackToDefault();
        return;
    }
    Ref<Material> material = rtShadowMaterial;
    if (!material) material = GlobalResources::Instance()->cloudsMaterial;
    if (!material) {
        LogOnce(loggedMissingRtMaterial,
                "RenderTexture mode needs rtShadowMaterial assigned, or GlobalResources.cloudsMaterial.");
        FallBackToDefault();
        return;
    }
    // Both quads can be hidden because the capture draws the mesh directly, not through the quad's
    // renderer.
    SetQuadsShown(false, false);
    ClearReplacedBlock();
    FillPropertyBlock(material);
    EnsureCaptureTexture();
    Capture(filter, material);
    PublishGlobals();
}

void CloudsController::RunReplacedPath() {
    const Ref<SceneObject> replaced = replacedCloudsQuad;
    if (!replaced) {
        LogOnce(loggedMissingReplacedPathRefs, "Replaced mode requires replacedCloudsQuad assigned on World Clouds.");
        FallBackToDefault();
        return;
    }
    const Ref<MeshRenderer> renderer = ReplacedRenderer();
    Ref<Material> material = replacedShadowMaterial;
    // An assigned material wins; otherwise the renderer keeps the one it has, and the comparison
    // further down then changes nothing.
    if (!material && renderer) material = renderer->SharedMaterial();
    if (!renderer || !material) {
        LogOnce(loggedMissingReplacedRenderer,
                "Replaced mode needs a MeshRenderer and material on replacedCloudsQuad (or replacedShadowMaterial).");
        FallBackToDefault();
        return;
    }
    SetQuadsShown(false, true);
    if (renderer->SharedMaterial() != material) renderer->SetSharedMaterial(material);
    FillPropertyBlock(material);
    renderer->PropertyBlock() = propertyBlock;
}

void CloudsController::ShowDefaultLook() {
    SetQuadsShown(true, false);
    ClearReplacedBlock();
}

// The capture path comes here without OnAfterFrame having cleared the globals, so they are cleared
// here; otherwise the last picture would stay published.
void CloudsController::FallBackToDefault() {
    ClearGlobals();
    ShowDefaultLook();
}

void CloudsController::SetQuadsShown(bool defaultShown, bool replacedShown) {
    if (const Ref<SceneObject> quad = defaultCloudsQuad) quad->SetActive(defaultShown);
    if (const Ref<SceneObject> quad = replacedCloudsQuad) quad->SetActive(replacedShown);
}

void CloudsController::ClearReplacedBlock() {
    if (const Ref<MeshRenderer> renderer = ReplacedRenderer()) renderer->PropertyBlock().Clear();
}

Ref<MeshRenderer> CloudsController::ReplacedRenderer() {
    // The first renderer found is kept, so another quad assigned later is not looked at while that
    // renderer remains.
    if (replacedMeshRenderer) return replacedMeshRenderer;
    const Ref<SceneObject> quad = replacedCloudsQuad;
    if (quad) replacedMeshRenderer = quad->GetComponent<MeshRenderer>();
    return replacedMeshRenderer;
}

// An assigned quad settles the result, even if it has no MeshFilter. Only without one are the
// children searched, and the object found becomes defaultCloudsQuad, so that SetQuadsShown can
// hide it.
Ref<MeshFilter> CloudsController::FindCaptureFilter() {
    if (defaultMeshFilter) return defaultMeshFilter;
    if (const Ref<SceneObject> quad = defaultCloudsQuad) {
        defaultMeshFilter = quad->GetComponent<MeshFilter>();
        return defaultMeshFilter;
    }
    const Ref<MeshFilter> child = GetComponentInChildren<MeshFilter>(Inactive::Include);
    if (child) defaultCloudsQuad = child->GetSceneObject();
    defaultMeshFilter = child;
    return child;
}

void CloudsController::FillPropertyBlock(const Ref<Material>& material) {
    propertyBlock.Clear();
    propertyBlock.SetFloat(CLOUDS_DENSITY, CPCloudsDensity::ResolveDensityForClouds());
    // Comes before the offset is written, so the block holds this frame's drift and not the last
    // one's.
    AdvanceDrift(material);
    propertyBlock.SetFloat(CLOUD_WIND_OFFSET, windScrollOffset);
}

// Real time, so that the clouds drift on while the game is paused.
void CloudsController::AdvanceDrift(const Ref<Material>& material) {
    const float now = Time::RealtimeSinceStartup();
    // The first call after enabling has no earlier time to measure from, so it only starts the
    // clock.
    const float elapsed = lastWindIntegrateTime < 0 ? 0 : now - lastWindIntegrateTime;
    lastWindIntegrateTime = now;
    // Adding up small steps, instead of multiplying the total time by the speed, lets a change of
    // wind alter the pace without moving the clouds abruptly. The sum survives disabling, so the
    // drift resumes where it stopped.
    windScrollOffset += DriftStep(elapsed, MaterialFloat(material, CLOUD_WIND_SPEED),
                                  MaterialFloat(material, CLOUD_WIND_ACCEL), CurrentWind());
}

void CloudsController::EnsureCaptureTexture() {
    // A resolution of 0 or less still gives a texture of one pixel.
    const int size = Math::Max(1, resolution);
    // Reused from frame to frame; a changed resolution releases the old texture before a new one
    // is made.
    if (cloudsRT && cloudsRT->Size() == Vector2Int(size, size)) return;
    ReleaseCaptureTexture();
    cloudsRT = New<RenderTexture>(size, size, DepthBuffer::No, TargetFormat::Rgba8);
    cloudsRT->SetName(TEXTURE_NAME);
    cloudsRT->filterMode = FilterMode::Bilinear;
    cloudsRT->wrapMode = WrapMode::Clamp;
}

void CloudsController::ReleaseCaptureTexture() {
    if (!cloudsRT) return;
    cloudsRT->Release();
    cloudsRT = nullptr;
}

// Straight down from above the mesh, with the world's forward as the picture's up.
void CloudsController::Capture(const Ref<MeshFilter>& filter, const Ref<Material>& material) {
    const Bounds bounds = WorldBounds(filter);
    const Vector3 eye = bounds.center + Vector3(0, bounds.extents.y + CAPTURE_MARGIN, 0);
    // Inverting the placement of the viewpoint gives the matrix from world to view.
    const Matrix4 view = Matrix4::TRS(eye, Quaternion::Euler(90, 0, 0), Vector3(1, 1, 1)).Inverse();
    const float halfX = Math::Max(bounds.extents.x, MIN_HALF_EXTENT);
    const float halfZ = Math::Max(bounds.extents.z, MIN_HALF_EXTENT);
    // Grows with the full height of the box, so that tall meshes are not cut off: a half-height of
    // 2 gives 2 * 2 + 10 = 14.
    const float far = Math::Max(1.0f, 2 * bounds.extents.y + CAPTURE_FAR_MARGIN);
    const Matrix4 projection = Matrix4::Ortho(-halfX, halfX, -halfZ, halfZ, CAPTURE_NEAR, far);
    Graphics::Capture({.mesh = filter->mesh,
                       .material = material,
                       .localToWorld = filter->GetTransform()->LocalToWorld(),
                       .view = view,
                       .projection = projection,
                       .values = &propertyBlock,
                       .background = Color(0, 0, 0, 0)},
                      cloudsRT);
    // Kept from the same capture, so shaders that turn a world position into a place in the
    // picture use the view it was drawn with.
    viewProjMatrix = projection * view;
}

void CloudsController::PublishGlobals() {
    ShaderValues& globals = Shader::Globals();
    globals.SetTexture(CLOUDS_RT, cloudsRT);
    globals.SetMatrix(CLOUDS_RT_VIEW_PROJ_MATRIX, viewProjMatrix);
    globals.SetFloat(CLOUDS_RT_INTENSITY, 1);
    globals.SetFloat(CLOUDS_SHADOW_STRENGTH, shadowStrength);
    SetKeyword(true);
}

// The matrix and the shadow strength keep their last values; only the texture, intensity and
// keyword are put back.
void CloudsController::ClearGlobals() {
    Shader::Globals().SetTexture(CLOUDS_RT, Texture::Black());
    Shader::Globals().SetFloat(CLOUDS_RT_INTENSITY, 0);
    SetKeyword(false);
}

void CloudsController::SetKeyword(bool enabled) {
    // This runs every frame, so the global keyword is touched only on a change. That relies on
    // keywordApplied matching the real state, which code setting the keyword elsewhere would
    // break.
    if (keywordApplied == enabled) return;
    Shader::Globals().SetKeyword(USE_CLOUDS_RT, enabled);
    keywordApplied = enabled;
}

// Each kind of message brings its own flag by reference, so one missing reference does not silence
// the report of another.
void CloudsController::LogOnce(bool& logged, std::string_view text) {
    if (logged) return;
    logged = true;
    Log::Error("[CloudsController] {0} ({1})", text, GetSceneObject()->Name());
}

}  // namespace hollowmere
