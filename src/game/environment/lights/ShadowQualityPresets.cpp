/*
 * Turns a quality preset into a set of values and writes that set to the shadow components, the
 * render settings and the sun. In both families Get only builds the values, and nothing changes
 * until Apply is called on the result. Soft shadow settings go to the directional and local
 * components, while platform settings go to the static RenderSettings and the sun's light. The
 * remaining helpers give a preset its display name and its place in DebugPresetOrder.
 */
#include "engine/reflect/Reflect.h"
#include "engine/render/Light.h"
#include "game/environment/lights/EngineShadowPresets.h"
#include "game/environment/lights/SoftShadows.h"

namespace hollowmere {

REFLECT(DirectionalSoftShadows, Behaviour) {
    FIELD(samplingTest);
    FIELD(samplingFilter);
    FIELD(pcssEnabled);
    FIELD(cascadesBlending);
    FIELD(nearSoftness);
}

void DirectionalSoftShadows::UpdateParameters() {
    // Only a light on the same object is reached. The softness is copied, so a later change to
    // nearSoftness does not show on the light until this runs again.
    if (const Ref<Light> sun = GetComponent<Light>()) sun->shadowSoftness = nearSoftness;
}

REFLECT(LocalSoftShadows, Behaviour) {
    FIELD(samplingTest);
    FIELD(samplingFilter);
}

void SoftShadowQualitySettings::Apply(const Ref<DirectionalSoftShadows>& directional,
                                      const Ref<LocalSoftShadows>& local) const {
    if (directional) {
        directional->samplingTest = directionalSamplingTest;
        directional->samplingFilter = directionalSamplingFilter;
        directional->pcssEnabled = directionalPcssEnabled;
        directional->cascadesBlending = directionalCascadesBlending;
    }
    if (local) {
        local->samplingTest = localSamplingTest;
        local->samplingFilter = localSamplingFilter;
    }
}

SoftShadowQualitySettings SoftShadowQualityPresets::Get(SoftShadowQualityPreset preset) {
    switch (preset) {
        // Values follow the member order of SoftShadowQualitySettings: Medium gives the sun 16
        // test and 32 filter samples with both switches on, and local lights 16 and 24.
        case SoftShadowQualityPreset::Medium: return {16, 32, true, true, 16, 24};
        case SoftShadowQualityPreset::Low: return {8, 16, false, false, 8, 12};
        case SoftShadowQualityPreset::High: break;
    }
    // High ends here, and so does a value outside the enum.
    return {20, 48, true, true, 15, 32};
}

PlatformEngineShadowSettings PlatformEngineShadowPresets::Get(PlatformEngineShadowPreset preset) {
    using enum ShadowQuality;
    using enum ShadowResolution;
    switch (preset) {
        case PlatformEngineShadowPreset::DesktopLike: return {All, High, 3000, 4, LightShadows::Soft, 8, {}};
        case PlatformEngineShadowPreset::Balanced: break;
        case PlatformEngineShadowPreset::Performance: return {HardOnly, Low, 80, 2, LightShadows::Hard, 8, {}};
        case PlatformEngineShadowPreset::Low: return {HardOnly, Low, 50, 0, LightShadows::Hard, 8, {}};
        case PlatformEngineShadowPreset::Minimal: return {HardOnly, Low, 30, 0, LightShadows::Hard, 8, {}};
        case PlatformEngineShadowPreset::Off: return {Disable, Low, 0, 0, LightShadows::None, 8, {}};
        case PlatformEngineShadowPreset::Console: return {All, Low, 50, 0, LightShadows::Soft, 8, LightShadows::None};
    }
    // Balanced and a value outside the enum share this result.
    return {HardOnly, Medium, 120, 2, LightShadows::Hard, 8, {}};
}

// The engine draws one shadow map, so the number of cascades has nothing to set.
void PlatformEngineShadowSettings::Apply(const Ref<Light>& sun) const {
    RenderSettings::shadowQuality = shadowQuality;
    // A disabled preset stops after the quality and the sun, so resolution, distance and pixel
    // light count keep their previous values.
    if (IsDisabled()) {
        if (sun) sun->shadows = LightShadows::None;
        return;
    }
    RenderSettings::shadowResolution = shadowResolution;
    RenderSettings::shadowDistance = shadowDistance;
    RenderSettings::pixelLightCount = pixelLightCount;
    if (sun) sun->shadows = sunLightShadows;
}

std::string PlatformEngineShadowPresets::GetDisplayName(PlatformEngineShadowPreset preset) {
    switch (preset) {
        case PlatformEngineShadowPreset::DesktopLike: return "Shadow Preset: Desktop";
        case PlatformEngineShadowPreset::Balanced: return "Shadow Preset: Balanced";
        case PlatformEngineShadowPreset::Performance: return "Shadow Preset: Performance";
        case PlatformEngineShadowPreset::Low: return "Shadow Preset: Low";
        case PlatformEngineShadowPreset::Minimal: return "Shadow Preset: Minimal";
        case PlatformEngineShadowPreset::Off: return "Shadow Preset: Off";
        case PlatformEngineShadowPreset::Console: return "Shadow Preset: Console";
    }
    // A value outside the enum is shown as its number, so 42 gives "42".
    return std::to_string(static_cast<int>(preset));
}

int PlatformEngineShadowPresets::IndexOf(PlatformEngineShadowPreset preset) {
    const auto* found = std::find(std::begin(DebugPresetOrder), std::end(DebugPresetOrder), preset);
    // A preset that is not in the order gets 0, the same index as the first entry.
    return found == std::end(DebugPresetOrder) ? 0 : static_cast<int>(found - std::begin(DebugPresetOrder));
}

}  // namespace hollowmere
