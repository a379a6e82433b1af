/*
 * Decides whether a light's engine component is on and whether it may cast shadows.
 * ApplyRealLightEnabled takes the answer from the platform element of a point light if there is
 * one, otherwise from the intensity alone, and then lets the faked mode overrule both. The mode is
 * read from the current platform features at each call, so a change there reaches a light only
 * when the policy is applied to it again.
 */
#include "game/environment/lights/SwitchLightPolicy.h"

#include "engine/render/Light.h"
#include "game/environment/lights/LightFaker.h"
#include "game/environment/lights/LightRTManager.h"
#include "game/foundation/platform/MirePlatformDependentElement.h"
#include "game/foundation/platform/Platform.h"
#include "game/rendering/platform/PlatformFeatureEntry.h"
#include "game/rendering/platform/PlatformFeatures.h"

namespace hollowmere::SwitchLightPolicy {

bool IsSwitchPlatform() {
    const GamePlatform platform = GamePlatformResolver::Current();
    return platform == GamePlatform::Switch || platform == GamePlatform::Switch2;
}

bool UseLightRT() { return PlatformFeatures::Current()->pointLightMode == PlatformPointLightMode::Faked; }

// The bound itself counts as on: 0.001 keeps the light, while 0.0009 and negative values do not.
bool ShouldDisableRealLight(float intensity) { return intensity < INTENSITY_EPSILON; }

bool GetRealLightEnabled(float intensity) { return !ShouldDisableRealLight(intensity); }

bool TryGetPlatformDependentPointLightEnabled(const Ref<Light>& light, float intensity, bool& enabled) {
    enabled = false;
    if (!light || light->type != LightType::Point) return false;
    const Ref<MirePlatformDependentElement> element = light->GetComponent<MirePlatformDependentElement>();
    if (!element) return false;
    enabled = element->IsActive() && GetRealLightEnabled(intensity);
    // True means that the element decided, even if it decided on off, so the caller must not fall
    // back to the intensity.
    return true;
}

void ApplyRealLightEnabled(const Ref<Light>& light, float intensity) {
    if (!light) return;
    bool enabled = false;
    if (!TryGetPlatformDependentPointLightEnabled(light, intensity, enabled)) enabled = GetRealLightEnabled(intensity);
    // While a fake light's circle carries it, the engine light would light the same ground a second time.
    if (UseLightRT() && light->GetComponent<LightFaker>()) enabled = false;
    light->SetEnabled(enabled);
}

// The authored shadows have no influence on the result.
void ApplyLocalLightShadowPolicy(const Ref<Light>& light, LightShadows) {
    if (light && light->type != LightType::Directional) light->shadows = LightShadows::None;
}

void NotifyLocalLightShadowPolicyChanged() {
    if (OnLocalLightShadowPolicyChanged.HasListeners()) OnLocalLightShadowPolicyChanged();
}

void ApplyLightRTPolicy() { LightRTManager::ApplyPolicy(); }

}  // namespace hollowmere::SwitchLightPolicy
