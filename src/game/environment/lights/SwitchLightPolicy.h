#pragma once

#include "game/Prelude.h"

namespace engine {
class Light;
enum class LightShadows;
}  // namespace engine

namespace hollowmere {

// Whether point lights are real or faked through the light texture, and which shadows local lights may cast.
namespace SwitchLightPolicy {

// Below this a light counts as off.
constexpr float INTENSITY_EPSILON = 0.001f;

// Raised when the platform's shadow settings were applied again.
inline Event<> OnLocalLightShadowPolicyChanged;

// The handheld consoles, which draw with less.
bool IsSwitchPlatform();
bool UseLightRT();
constexpr bool AllowRealPointLights() { return true; }

bool ShouldDisableRealLight(float intensity);
bool GetRealLightEnabled(float intensity);
// Only a point light that carries a platform element answers; `enabled` is false otherwise.
bool TryGetPlatformDependentPointLightEnabled(const Ref<Light>& light, float intensity, bool& enabled);
// Switches a light off instead of drawing it at almost nothing.
void ApplyRealLightEnabled(const Ref<Light>& light, float intensity);
// Local lights cast no shadows; the sun keeps its own.
void ApplyLocalLightShadowPolicy(const Ref<Light>& light, LightShadows authoredShadows);

void NotifyLocalLightShadowPolicyChanged();
void ApplyLightRTPolicy();

}  // namespace SwitchLightPolicy

}  // namespace hollowmere
