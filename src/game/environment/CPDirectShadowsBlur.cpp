/*
 * Gathers the blur of each weather parameter in a shared table and adds the largest to the
 * softness that the sun's shadow component had when it was found. UpdateParameter fills the table
 * and ApplyParameters reads it; the first apply that finds the component also restarts the soft
 * shadows.
 */
#include "game/environment/CPDirectShadowsBlur.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Scene.h"
#include "game/environment/lights/LightsSystem.h"
#include "game/environment/lights/SoftShadows.h"
#include "game/foundation/MireTimer.h"

namespace hollowmere {

REFLECT(CPDirectShadowsBlur, ControllableParameter) { FIELD(additionalBlur); }

void CPDirectShadowsBlur::UpdateParameter(float value, const Ref<WeatherComponent>&) {
    if (SoftShadowDirectional()) values.Set(this, additionalBlur * value);
}

void CPDirectShadowsBlur::ApplyParameters() {
    const Ref<DirectionalSoftShadows> shadows = SoftShadowDirectional();
    if (!shadows) return;
    values.RemoveAll([](const Weak<CPDirectShadowsBlur>& parameter, float) { return !parameter; });
    // Starting from 0, an empty table gives the plain softness and a negative blur cannot sharpen
    // it. On a base of 1, blurs of 0.5 and 2 give 3.
    float largest = 0;
    for (const auto& [parameter, blur] : values) largest = Math::Max(largest, blur);
    shadows->nearSoftness = initialBlurValue + largest;
    shadows->UpdateParameters();
    if (!softShadowInitialized) Initialize();
}

Ref<DirectionalSoftShadows> CPDirectShadowsBlur::SoftShadowDirectional() {
    if (softShadowDirectional) return softShadowDirectional;
    const Ref<DirectionalSoftShadows> found = Scenes::FindComponent<DirectionalSoftShadows>(Inactive::Include);
    if (!found) {
        // Every frame asks, so say it once.
        if (!reportedMissing) Log::Error("CPDirectShadowsBlur: no directional soft-shadow component was found");
        reportedMissing = true;
        return {};
    }
    softShadowDirectional = found;
    // Read before ApplyParameters writes to the component, so the blur does not pile up frame
    // after frame.
    initialBlurValue = found->nearSoftness;
    return found;
}

void CPDirectShadowsBlur::Initialize() {
    // Set before the checks, so a missing LightsSystem or a disabled feature also ends the
    // attempts from ApplyParameters.
    softShadowInitialized = true;
    const Ref<LightsSystem> lights = LightsSystem::Instance();
    if (!lights || !lights->SoftShadowFeatureEnabled()) return;
    const Ref<DirectionalSoftShadows> shadows = SoftShadowDirectional();
    if (!shadows) return;
    shadows->SetEnabled(false);
    MireTimer::AddTimer(0, {Unowned, &CPDirectShadowsBlur::RestartSoftShadows});
}

void CPDirectShadowsBlur::RestartSoftShadows() {
    // Uses the stored reference without a new search, so a component destroyed in the meantime is
    // skipped.
    if (const Ref<DirectionalSoftShadows> shadows = softShadowDirectional) shadows->SetEnabled(true);
}

}  // namespace hollowmere
