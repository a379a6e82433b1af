/*
 * Draws a light as a flat quad whose scale, colour and intensity follow the components beside it.
 * Each frame the engine light is read into the synced fields, the results go to the circle's
 * renderer, and the mode is passed to child sprites. Other code can push in a colour of its own,
 * which then tints the circle from that point on. While enabled, the light is registered with
 * LightRTManager, which draws the circles.
 */
#include "game/environment/lights/LightFaker.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "game/definitions/MireConstsLayers.h"
#include "game/environment/lights/DayNightLight.h"
#include "game/environment/lights/DayNightSprite.h"
#include "game/environment/lights/LightRTManager.h"
#include "game/environment/lights/SwitchLightPolicy.h"
#include "game/world/objects/GlobalResources.h"

namespace hollowmere {

REFLECT(LightFaker, DayNightLightBase) {
    FIELD(circleRenderer);
    FIELD(ignoreRangeScale);
    FIELD(rangeMultiplier);
    FIELD(intensityMultiplier);
    FIELD(mask);
    FIELD(keptObjectsActiveState);
    FIELD(keepObjectsActiveAccordingToLightingPolicy);
}

namespace {

const ShaderProperty COLOR = "_Color";
const ShaderProperty INTENSITY = "_Intensity";
const ShaderProperty LOCAL_OFFSET = "_LocalOffset";
const ShaderProperty COOKIE = "_Cookie";

// Below this an authored channel cannot carry a tint.
constexpr float CHANNEL_EPSILON = 0.0001f;

// Scales a channel by how far the external colour has moved from the authored one: base 0.8,
// external 0.3 and authored 0.6 give 0.8 * 0.5 = 0.4. A channel authored at about zero returns the
// base, which avoids dividing by zero.
float TintChannel(float base, float external, float authored) {
    return authored > CHANNEL_EPSILON ? base * (external / authored) : base;
}

// One unit quad serves all circles made here; the transform's scale gives each its size.
Ref<Mesh> CircleQuad() {
    static Ref<Mesh> quad;
    if (!quad) quad = New<Mesh>(MeshShape{.kind = MeshShapeKind::Quad, .size = {1, 1, 0}});
    return quad;
}

}  // namespace

void LightFaker::OnCreate() {
    EnsureCircleRenderer();
    CaptureAuthoredColor();
    ApplyLightMode(mode);
    ApplyPolicyObjects();
}

void LightFaker::OnEnable() {
    LightRTManager::EnsureInstance()->Register(this);
    CaptureAuthoredColor();
    SyncFromSourceLight();
    ApplyVisual();
}

void LightFaker::OnDisable() {
    if (const Ref<LightRTManager> manager = LightRTManager::Existing()) manager->Unregister(this);
}

void LightFaker::OnFrame() {
    SyncFromSourceLight();
    ApplyVisual();
    PassModeToSprites();
}

void LightFaker::ApplyLightMode(LightMode newMode) {
    mode = newMode;
    SyncFromSourceLight();
    ApplyVisual();
    PassModeToSprites();
    const Ref<DayNightLight> dayNight = SiblingDayNightLight();
    // The mode is stored before this call, and a sibling that already agrees is left alone, so a
    // call back from it would find the new mode in place here.
    if (dayNight && dayNight->Mode() != newMode) dayNight->ApplyLightMode(newMode);
}

void LightFaker::ApplyExternalState(Color color, float intensity, float range) {
    // Taken before the external colour is used, because DisplayColor divides by the authored one.
    CaptureAuthoredColor();
    externalColor = color;
    hasExternalColor = true;
    syncedRange = rangeMultiplier * range;
    // The intensity passed in counts only in Static mode. The next SyncFromSourceLight works out
    // range and intensity again from the sibling components, where there are any, while the
    // external colour lasts.
    syncedIntensity = mode == LightMode::Static ? intensityMultiplier * intensity : BaseIntensity();
    ApplyVisual();
}

void LightFaker::SetLocalVisualOffset(Vector3 offset) {
    localVisualOffset = offset;
    ApplyVisual();
}

void LightFaker::RefreshPolicyState() {
    ApplyPolicyObjects();
    SyncFromSourceLight();
    ApplyVisual();
}

Ref<Light> LightFaker::SourceLight() {
    if (!sourceLight) sourceLight = GetComponent<Light>();
    return sourceLight;
}

Ref<DayNightLight> LightFaker::SiblingDayNightLight() const { return GetComponent<DayNightLight>(); }

void LightFaker::CaptureAuthoredColor() {
    // Captured once and then kept, since a later reading could already hold a driven colour and
    // spoil the ratio in TintChannel. While no light is found the flag stays off, and the next
    // call tries again.
    if (authoredColorCaptured) return;
    const Ref<Light> light = SourceLight();
    if (!light) return;
    authoredColor = light->color;
    authoredColorCaptured = true;
}

float LightFaker::BaseIntensity() {
    if (const Ref<DayNightLight> dayNight = SiblingDayNightLight()) return dayNight->intensity * intensityMultiplier;
    if (const Ref<Light> light = SourceLight()) return light->intensity * intensityMultiplier;
    // With neither component the last value comes back as it is. It is already multiplied, and
    // multiplying again would shrink it at each sync.
    return syncedIntensity;
}

void LightFaker::SyncFromSourceLight() {
    const Ref<Light> light = SourceLight();
    if (light) {
        if (!hasExternalColor) syncedColor = light->color;
        syncedRange = light->range * rangeMultiplier;
    }
    // EffectiveIntensity reads syncedIntensity, so the base has to be written first. The real
    // light is then switched by the same measure that shows or hides the circle.
    syncedIntensity = BaseIntensity();
    const float effective = EffectiveIntensity();
    if (light) SwitchLightPolicy::ApplyRealLightEnabled(light, effective);
}

float LightFaker::EffectiveIntensity() {
    const Ref<DayNightLight> dayNight = SiblingDayNightLight();
    // Custom mode takes the sibling's own evaluation, with no share of the sun; without a sibling
    // it falls through to the plain intensity, as Static does. Day and Night complement each
    // other: at base 0.5 and sun 0.25 they give 0.125 and 0.375.
    if (mode == LightMode::Custom && dayNight) return dayNight->EvaluateIntensity() * intensityMultiplier;
    const float sun = SunAmount();
    switch (mode) {
        case LightMode::Day: return syncedIntensity * sun;
        case LightMode::Night: return syncedIntensity * (1 - sun);
        default: return syncedIntensity;
    }
}

void LightFaker::ApplyCustomSourceColor() {
    if (mode != LightMode::Custom) return;
    Color curve;
    const Ref<DayNightLight> dayNight = SiblingDayNightLight();
    if (dayNight && dayNight->TryEvaluateColor(curve)) syncedColor = curve;
}

Color LightFaker::DisplayColor() const {
    if (!hasExternalColor) return syncedColor;
    // Outside Custom mode the base is the authored colour itself, so the ratio cancels and the
    // external colour shows, except in channels authored at about zero. In Custom mode the
    // external colour tints syncedColor, which the day-night curve can set.
    const Color base = mode == LightMode::Custom ? syncedColor : authoredColor;
    return Color(TintChannel(base.r, externalColor.r, authoredColor.r),
                 TintChannel(base.g, externalColor.g, authoredColor.g),
                 TintChannel(base.b, externalColor.b, authoredColor.b), base.a);
}

Ref<Texture> LightFaker::Cookie() {
    // Engine lights carry no cookie of their own, so the mask is the only one.
    return mask ? mask : Texture::White();
}

void LightFaker::EnsureCircleRenderer() {
    if (const Ref<MeshRenderer> renderer = circleRenderer) {
        renderer->GetSceneObject()->SetLayer(MireConsts::Layers::FAKE_LIGHTING_OBJECT);
        return;
    }
    // A child with the circle's name is reused before a new one is made, so a light whose
    // reference is empty does not gain a second circle.
    const Ref<Transform> existing = GetTransform()->Find(CIRCLE_NAME);
    if (existing) {
        circleRenderer = existing->GetComponent<MeshRenderer>();
    } else {
        CreateCircle();
    }
    const Ref<MeshRenderer> renderer = circleRenderer;
    if (!renderer) return;
    renderer->GetSceneObject()->SetLayer(MireConsts::Layers::FAKE_LIGHTING_OBJECT);
    const Ref<Material> material = renderer->SharedMaterial();
    if (!material || material->GetShader() != Shader::Find(CIRCLE_SHADER))
        renderer->SetSharedMaterial(GlobalResources::Instance()->fakeLightMaterial);
}

void LightFaker::CreateCircle() {
    const Ref<SceneObject> circle = New<SceneObject>(CIRCLE_NAME);
    circle->GetTransform()->SetParent(GetTransform(), Keep::Local);
    // Set after parenting and in world space, so the circle lies flat however the light itself is
    // turned.
    circle->GetTransform()->SetRotation(WorldFlatRotation());
    circle->AddComponent<MeshFilter>()->mesh = CircleQuad();
    const Ref<MeshRenderer> renderer = circle->AddComponent<MeshRenderer>();
    renderer->shadowCasting = ShadowCastingMode::Off;
    renderer->receiveShadows = false;
    circleRenderer = renderer;
}

void LightFaker::ApplyVisual() {
    EnsureCircleRenderer();
    const Ref<MeshRenderer> renderer = circleRenderer;
    if (!renderer) return;
    // Runs after the sync has copied the light's colour, so that the curve wins in Custom mode,
    // and before DisplayColor reads the result.
    ApplyCustomSourceColor();
    const float intensity = EffectiveIntensity();
    if (!ignoreRangeScale) {
        // The range is a radius and the quad is one unit wide, so the scale is the diameter: a
        // synced range of 8 gives 16. A range of zero still gives the minimum scale.
        const float scale = Math::Max(MIN_CIRCLE_SCALE, 2 * syncedRange);
        renderer->GetTransform()->SetLocalScale(Vector3(scale, scale, 1));
    }
    // The values go into the renderer's own block because the material is shared between circles.
    MaterialPropertyBlock& block = renderer->PropertyBlock();
    block.SetColor(COLOR, DisplayColor());
    block.SetFloat(INTENSITY, intensity);
    block.SetVector(LOCAL_OFFSET, Vector4(localVisualOffset.x, localVisualOffset.y, localVisualOffset.z, 0));
    block.SetTexture(COOKIE, Cookie());
    // A circle too dim to matter is switched off instead of drawn at nothing.
    // LightRTManager::IsAnyCircleShown relies on this to give up its full texture.
    renderer->SetEnabled(intensity > SwitchLightPolicy::INTENSITY_EPSILON && SwitchLightPolicy::UseLightRT());
}

void LightFaker::ApplyPolicyObjects() {
    if (!SwitchLightPolicy::UseLightRT()) return;
    for (const Weak<SceneObject>& object : keepObjectsActiveAccordingToLightingPolicy) {
        if (const Ref<SceneObject> target = object) target->SetActive(keptObjectsActiveState);
    }
}

void LightFaker::PassModeToSprites() {
    // Custom mode is not passed on, so sprites keep the mode they have. Inactive sprites are
    // included, so that they already hold the right mode when they come back.
    if (mode == LightMode::Custom) return;
    for (const Ref<DayNightSprite>& sprite : GetComponentsInChildren<DayNightSprite>(Inactive::Include)) {
        if (sprite->Mode() != mode) sprite->ApplyLightMode(mode);
    }
}

}  // namespace hollowmere
