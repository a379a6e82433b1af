#pragma once

#include <optional>

#include "engine/render/Light.h"
#include "game/rendering/platform/PlatformFeatureEntry.h"

namespace hollowmere {

// The engine's own shadow settings for one kind of machine.
struct PlatformEngineShadowSettings {
    ShadowQuality shadowQuality = ShadowQuality::All;
    ShadowResolution shadowResolution = ShadowResolution::High;
    float shadowDistance = 0;
    int shadowCascades = 0;
    LightShadows sunLightShadows = LightShadows::None;
    int pixelLightCount = 0;
    // When set, the shadows of every local light; else they keep their own.
    std::optional<LightShadows> localLightShadows;

    bool IsDisabled() const { return shadowQuality == ShadowQuality::Disable; }
    // Local lights are left to the day-night lights.
    void Apply(const Ref<Light>& sun) const;
};

namespace PlatformEngineShadowPresets {

inline constexpr PlatformEngineShadowPreset DebugPresetOrder[] = {
    PlatformEngineShadowPreset::DesktopLike, PlatformEngineShadowPreset::Balanced,
    PlatformEngineShadowPreset::Performance, PlatformEngineShadowPreset::Low,
    PlatformEngineShadowPreset::Minimal,     PlatformEngineShadowPreset::Off,
    PlatformEngineShadowPreset::Console};

// An unknown preset reads as the balanced one.
PlatformEngineShadowSettings Get(PlatformEngineShadowPreset preset);
// For the developer switch.
std::string GetDisplayName(PlatformEngineShadowPreset preset);
int IndexOf(PlatformEngineShadowPreset preset);

}  // namespace PlatformEngineShadowPresets

}  // namespace hollowmere
