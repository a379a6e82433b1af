/*
 * Turns the intensity of a weather into light, fog, lens rain, bloom, particles, clouds and wind.
 * Light, fog, lens, bloom and particle parameters act on their target straight from
 * UpdateParameter. Cloud density and wind only record their scaled value in a static table there,
 * and the static ApplyParameters later resolves that table into one value. The weathers' updates
 * therefore have to come before ApplyParameters for a frame to show their new values.
 */
#include "game/environment/ControllableParameters.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/post/PostProcessing.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/environment/LightEnvironmentPreset.h"
#include "game/environment/VerticalFog.h"
#include "game/environment/WeatherComponent.h"
#include "game/environment/WeatherSystem.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/rendering/camera/MainCamera.h"
#include "game/rendering/platform/PlatformFeatureEntry.h"
#include "game/rendering/platform/PlatformFeatures.h"
#include "game/world/objects/GlobalResources.h"

namespace hollowmere {

REFLECT(CPLightEnvironmentPreset, ControllableParameter) { FIELD(preset); }

REFLECT(CPMainCameraRain, ControllableParameter) {}

REFLECT(CPVerticalFog, ControllableParameter) { FIELD(verticalFog); }

REFLECT(CPBloomThresholdAdditive, ControllableParameter) { FIELD(value); }

REFLECT(CPParticleEmission, ControllableParameter) {
    FIELD(defaultValue);
    FIELD(particleSystem);
}

REFLECT(CPParticleAlpha, ControllableParameter) {
    FIELD(alpha);
    FIELD(particleSystem);
}

REFLECT(CPCloudsDensity, ControllableParameter) { FIELD(density); }

REFLECT(CPWindValue, ControllableParameter) { FIELD(windValue); }

namespace {

const ShaderProperty CLOUDS_DENSITY = "_CDensitydef05";

Ref<MainCamera> WorldCamera() {
    const Ref<CameraSystem> cameras = CameraSystem::Instance();
    return cameras ? cameras->GetMainCamera() : nullptr;
}

// A weather that went with its scene leaves its last value behind; it must not hold the next game's sky. Its
// parameter went with it, so its key may even be reused by a new one.
template <class Parameter>
void ForgetGoneWeathers(OrderedMap<const Parameter*, SharedWeatherValue>& values) {
    values.RemoveAll([](const Parameter*, const SharedWeatherValue& entry) { return !entry.weatherComponent; });
}

// The largest value, unless one weather is leaving while another comes: then the blend between their own values.
template <class Parameter>
float ResolveSharedValue(const OrderedMap<const Parameter*, SharedWeatherValue>& values,
                         float (*baseValue)(const Ref<WeatherComponent>&)) {
    Ref<WeatherComponent> fadingIn;
    Ref<WeatherComponent> fadingOut;
    // Starting from 0 means that an empty table gives 0 and that a negative value never wins.
    float largest = 0;
    for (const auto& [parameter, entry] : values) {
        const Ref<WeatherComponent> component = entry.weatherComponent;
        // If several weathers fade the same way, the last one in the table's order is taken.
        if (component && component->Animating() == WeatherComponent::AnimationType::FadeIn) fadingIn = component;
        if (component && component->Animating() == WeatherComponent::AnimationType::FadeOut) fadingOut = component;
        largest = Math::Max(largest, entry.value);
    }
    if (!fadingIn || !fadingOut || fadingIn->Intensity() <= 0 || fadingOut->Intensity() <= 0) return largest;
    // With a leaving density of 0.8, a coming one of 0.2 and the coming weather at intensity 0.25,
    // the result is 0.65. The leaving weather's own intensity takes no part in the blend.
    return Math::Lerp(baseValue(fadingOut), baseValue(fadingIn), fadingIn->Intensity());
}

// The density before intensity scales it, since the blend does its own weighting and the table's
// values are already scaled. A weather without this parameter counts as 0, so its clouds fade from
// or to nothing.
float CloudsBase(const Ref<WeatherComponent>& component) {
    const Ref<CPCloudsDensity> parameter = component->GetControllableParameterOfType<CPCloudsDensity>();
    return parameter ? parameter->density : 0;
}

float WindBase(const Ref<WeatherComponent>& component) {
    const Ref<CPWindValue> parameter = component->GetControllableParameterOfType<CPWindValue>();
    return parameter ? parameter->windValue : 0;
}

Ref<Material> CloudsMaterial() {
    const Ref<GlobalResources> resources = GlobalResources::AliveInstance();
    return resources ? resources->cloudsMaterial : nullptr;
}

}  // namespace

void CPLightEnvironmentPreset::UpdateParameter(float value, const Ref<WeatherComponent>&) {
    const Ref<EnvironmentEngine> clock = EnvironmentEngine::Instance();
    if (!clock) return;
    // Intensity 0 takes the override away altogether instead of applying the preset at no
    // strength.
    if (value != 0) {
        clock->ApplyOverridePreset(preset, value);
    } else {
        clock->ApplyOverridePreset(Ref<LightEnvironmentPreset>(), 0);
    }
}

void CPLightEnvironmentPreset::OnDisable() {
    if (const Ref<EnvironmentEngine> clock = EnvironmentEngine::Existing())
        clock->ApplyOverridePreset(Ref<LightEnvironmentPreset>(), 0);
}

void CPVerticalFog::UpdateParameter(float value, const Ref<WeatherComponent>&) {
    const Ref<VerticalFog> fog = verticalFog;
    if (!fog) return;
    // A global controller is refused before anything is written to it, and the error is logged on
    // each update that tries.
    if (fog->isGlobalController) {
        Log::Error("Global Vertical Fog controller cannot be controlled by a controllable parameter.");
        return;
    }
    fog->fogEnabled = value > 0;
    fog->ApplyFogParametersWithIntensity(value);
}

template <class T>
Ref<T> CPMainCameraFX<T>::FindEffect() {
    // One search per parameter: the flag is set before looking, so a failure is logged once and
    // not on every update. As fx is weak, an effect that is destroyed later reads as null here and
    // is not searched for again.
    if (fx || searched) return fx;
    searched = true;
    const Ref<CameraSystem> cameras = CameraSystem::Instance();
    const Ref<Camera> camera = cameras ? cameras->WorldCamera() : nullptr;
    fx = camera ? camera->GetComponent<T>() : nullptr;
    if (!fx) Log::Error("Couldn't find {0} component on MainCamera.", TypeOf<T>().Name());
    return fx;
}

void CPMainCameraRain::SetIntensity(const Ref<LensRain>& effect, float value) {
    effect->SetEnabled(value > 0);
    // At 0 the effect is switched off and its fade keeps the last positive value.
    if (value > 0) effect->fade = value;
}

void CPMainCameraRain::OnDisable() {
    // Reads fx directly, so switching off a weather that never touched the lens starts no search
    // and logs no error.
    if (const Ref<LensRain> effect = fx) effect->SetEnabled(false);
}

void CPBloomThresholdAdditive::Init() {
    // The camera keeps the getter, which may outlive this parameter. The weak reference lets it
    // add 0 once the parameter is gone.
    const Weak<CPBloomThresholdAdditive> self = this;
    if (const Ref<MainCamera> camera = WorldCamera()) {
        camera->AddAdditionalBloomThresholdGetter([self] {
            const Ref<CPBloomThresholdAdditive> parameter = self;
            return parameter ? parameter->effectiveValue : 0.0f;
        });
    }
}

void CPBloomThresholdAdditive::UpdateParameter(float intensity, const Ref<WeatherComponent>&) {
    // Stored before the platform check, so the getter reports it either way. A value of 0.4 at
    // intensity 0.5 gives 0.2, and intensities above 1 count as 1.
    effectiveValue = Math::Clamp01(intensity) * value;
    if (!PlatformFeatures::Current()->postProcessing) return;
    if (const Ref<MainCamera> camera = WorldCamera()) camera->UpdateBloomThreshold();
}

void CPParticleEmission::UpdateParameter(float intensity, const Ref<WeatherComponent>&) {
    const Ref<ParticleSystem> particles = particleSystem;
    if (!particles) return;
    // A default rate of 200 at intensity 0.5 emits 100; at 0 the whole object is also switched off
    // below.
    particles->rateOverTime = ParticleCurve(Math::Clamp01(intensity) * defaultValue);
    const bool shown = intensity > 0;
    if (particles->GetSceneObject()->IsActiveSelf() != shown) particles->GetSceneObject()->SetActive(shown);
}

void CPParticleAlpha::UpdateParameter(float intensity, const Ref<WeatherComponent>&) {
    const Ref<ParticleSystem> particles = particleSystem;
    if (!particles) return;
    const Color current = particles->startColor.color;
    // The field alpha runs from 0 to 255 and the colour's from 0 to 1, so 255 at intensity 0.5
    // gives 0.5. Only the alpha is replaced, and the intensity is not clamped here.
    particles->startColor = ParticleColor(current.WithAlpha(alpha / 255 * intensity));
}

void CPCloudsDensity::UpdateParameter(float intensity, const Ref<WeatherComponent>& weatherComponent) {
    // Keyed by this parameter, so a new update replaces its own last entry instead of adding to
    // it. The key is only compared, never followed.
    values.Set(this, {density * intensity, weatherComponent});
}

void CPCloudsDensity::ApplyParameters() {
    ForgetGoneWeathers(values);
    // With no weather left, the material and AppliedDensity keep what they last had.
    if (values.IsEmpty()) return;
    AppliedDensity = ResolveSharedValue(values, &CloudsBase);
    if (const Ref<Material> material = CloudsMaterial()) material->SetFloat(CLOUDS_DENSITY, AppliedDensity);
}

// While weathers drive the clouds this is the density last applied, not one resolved anew. With
// none, the material's own value counts, and the last applied one stands in if there is no
// material or it lacks the property.
float CPCloudsDensity::ResolveDensityForClouds() {
    ForgetGoneWeathers(values);
    if (!values.IsEmpty()) return AppliedDensity;
    const Ref<Material> material = CloudsMaterial();
    if (material && material->Find(CLOUDS_DENSITY)) return material->GetFloat(CLOUDS_DENSITY);
    return AppliedDensity;
}

void CPWindValue::UpdateParameter(float intensity, const Ref<WeatherComponent>& weatherComponent) {
    values.Set(this, {windValue * intensity, weatherComponent});
}

void CPWindValue::ApplyParameters() {
    ForgetGoneWeathers(values);
    // Without entries the weather system's wind is left as it is, not set to 0.
    if (values.IsEmpty()) return;
    if (const Ref<WeatherSystem> weather = WeatherSystem::Instance())
        weather->SetWindValue(ResolveSharedValue(values, &WindBase));
}

}  // namespace hollowmere
