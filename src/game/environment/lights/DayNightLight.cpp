/*
 * Sets a light's intensity, colour and shadows from the shared sun value and the chosen mode. Each
 * frame, and on each mode change, UpdateLight evaluates the intensity, writes it only if it
 * differs noticeably, and publishes it as a ratio to listeners. The light's own shadows and colour
 * are saved before they are overwritten, so that disabling, or for the colour also leaving custom
 * mode, can put them back.
 */
#include "game/environment/lights/DayNightLight.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Shader.h"
#include "game/environment/lights/EngineShadowPresets.h"
#include "game/environment/lights/LightFaker.h"
#include "game/environment/lights/SwitchLightPolicy.h"
#include "game/rendering/platform/PlatformFeatures.h"

namespace hollowmere {

REFLECT_ENUM(DayNightLightBase::LightMode);

REFLECT(DayNightLightBase, Behaviour) { FIELD(mode); }

REFLECT(DayNightLight, DayNightLightBase) {
    FIELD(intensity);
    FIELD(colorOverSun);
    FIELD(intensityOverSun);
}

namespace {

const ShaderProperty SUN_LIGHT = "_SunLight";
constexpr float INTENSITY_CHANGE = 0.0001f;
// Compared with a squared distance, so it stands for a distance of 0.00001 across the four
// channels.
constexpr float COLOR_CHANGE_SQUARED = 1e-10f;

float SquaredDistance(Color a, Color b) {
    const Vector4 difference = a.ToVector4() - b.ToVector4();
    return Vector4::Dot(difference, difference);
}

bool IsFlatWhite(const Gradient& gradient) {
    const auto isWhite = [](const GradientColorKey& key) {
        const auto near1 = [](float channel) { return channel >= 0.99f && channel <= 1.01f; };
        return near1(key.color.r) && near1(key.color.g) && near1(key.color.b);
    };
    return gradient.colorKeys.All(isWhite);
}

}  // namespace

float DayNightLightBase::UnclampedSunAmount() { return Shader::Globals().GetFloat(SUN_LIGHT); }

float DayNightLightBase::SunAmount() { return Math::Clamp01(UnclampedSunAmount()); }

void DayNightLight::OnCreate() {
    light = GetComponent<Light>();
    CaptureAuthoredShadows();
    ApplyLightMode(mode);
}

void DayNightLight::OnEnable() {
    if (!light) light = GetComponent<Light>();
    CaptureAuthoredShadows();
    ApplyLightMode(mode);
    SwitchLightPolicy::OnLocalLightShadowPolicyChanged.Add(this, &DayNightLight::ApplyLocalShadowPolicy);
    ApplyLocalShadowPolicy();
}

void DayNightLight::OnDisable() {
    SwitchLightPolicy::OnLocalLightShadowPolicyChanged.Remove(this, &DayNightLight::ApplyLocalShadowPolicy);
    // If only this component is disabled while the object stays active, a preset that dictates
    // local shadows keeps its hold; in the other cases the saved shadows return.
    const bool platformForcesShadows =
        GetSceneObject()->IsActiveInHierarchy() &&
        PlatformEngineShadowPresets::Get(PlatformFeatures::GetActiveEngineShadowPreset()).localLightShadows.has_value();
    const Ref<Light> target = light;
    if (target && authoredShadowsCached && !platformForcesShadows) target->shadows = authoredShadows;
    if (mode == LightMode::Custom) ReleaseAuthoredColor();
}

void DayNightLight::CaptureAuthoredShadows() {
    // The flag makes this a one-time copy; a second one could pick up shadows that the policy has
    // already changed.
    if (authoredShadowsCached || !light) return;
    authoredShadows = light->shadows;
    authoredShadowsCached = true;
}

void DayNightLight::ApplyLocalShadowPolicy() { SwitchLightPolicy::ApplyLocalLightShadowPolicy(light, authoredShadows); }

// With intensity 2 and a sun amount of 0.25, Night gives 1.5, Day 0.5 and Static 2. Custom reads
// the curve at the unclamped sun value, takes an empty curve as factor 1 and cuts negative results
// to 0.
float DayNightLight::EvaluateIntensity() const {
    switch (mode) {
        case LightMode::Night: return intensity * (1 - SunAmount());
        case LightMode::Day: return intensity * SunAmount();
        case LightMode::Static: break;
        case LightMode::Custom: {
            const float factor = intensityOverSun.IsEmpty() ? 1 : intensityOverSun.Evaluate(UnclampedSunAmount());
            return Math::Max(0.0f, intensity * factor);
        }
    }
    return intensity;
}

bool DayNightLight::TryEvaluateColor(Color& color) const {
    color = Color::CLEAR;
    if (mode != LightMode::Custom) return false;
    color = colorOverSun.Evaluate(UnclampedSunAmount());
    return true;
}

void DayNightLight::ReleaseAuthoredColor() {
    if (const Ref<Light> target = light; target && authoredColorCaptured) target->color = authoredColor;
    // Clearing the flag lets the next custom update save the colour afresh.
    authoredColorCaptured = false;
}

void DayNightLight::ApplyLightMode(LightMode newMode) {
    const LightMode oldMode = mode;
    mode = newMode;
    if (oldMode == LightMode::Custom && newMode != LightMode::Custom) ReleaseAuthoredColor();
    UpdateLight();
    const Ref<LightFaker> faker = GetComponent<LightFaker>();
    // Forwards only on a difference, so two components already in step do not keep passing the
    // mode.
    if (faker && faker->Mode() != newMode) faker->ApplyLightMode(newMode);
}

void DayNightLight::UpdateLight() {
    const Ref<Light> target = light;
    if (!target) return;
    const float shown = EvaluateIntensity();
    SwitchLightPolicy::ApplyRealLightEnabled(target, shown);
    if (Math::Abs(target->intensity - shown) > INTENSITY_CHANGE) target->intensity = shown;
    if (mode == LightMode::Custom) ApplyCustomColor();
    // A light of 2 shown at 1.5 publishes 0.75; a configured intensity of 0 publishes 0 instead of
    // dividing by it.
    OnLightIntensityChanged(intensity != 0 ? shown / intensity : 0);
}

void DayNightLight::ApplyCustomColor() {
    const Ref<Light> target = light;
    // Seeding has to come before the first colour write, because it reads the light's current
    // colour as its own.
    SeedColorOverSun();
    Color color;
    TryEvaluateColor(color);
    if (!authoredColorCaptured) {
        authoredColor = target->color;
        authoredColorCaptured = true;
    }
    if (SquaredDistance(target->color, color) >= COLOR_CHANGE_SQUARED) target->color = color;
}

// A gradient left white keeps the light's own colour at every hour.
void DayNightLight::SeedColorOverSun() {
    if (colorOverSunSeeded) return;
    colorOverSunSeeded = true;
    if (!IsFlatWhite(colorOverSun)) return;
    const Color own = light->color;
    colorOverSun.colorKeys = {{own, 0}, {own, 1}};
    if (colorOverSun.alphaKeys.IsEmpty()) colorOverSun.alphaKeys = {{1, 0}, {1, 1}};
}

}  // namespace hollowmere
