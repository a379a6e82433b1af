/*
 * Turns soft shadows and the back light on or off by switching whichever components exist and then
 * recording the request, so the getters report what was last asked for.
 */
#include "game/environment/lights/LightsSystem.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Light.h"
#include "engine/scene/Scene.h"
#include "game/environment/lights/SoftShadows.h"

namespace hollowmere {

REFLECT(LightsSystem, Behaviour) {
    FIELD(sunLight);
    FIELD(backLight);
}

Ref<LightsSystem> LightsSystem::Instance() {
    // The search covers inactive objects and is repeated while the weak handle is empty, so a call
    // that finds nothing does not keep a later one from succeeding.
    if (!instance) instance = Scenes::FindComponent<LightsSystem>(Inactive::Include);
    return instance;
}

void LightsSystem::DisableSoftShadows() { SetSoftShadowsEnabled(false); }

void LightsSystem::EnableSoftShadows() { SetSoftShadowsEnabled(true); }

void LightsSystem::SetSoftShadowsEnabled(bool enabled) {
    if (const Ref<LocalSoftShadows> local = GetComponentInChildren<LocalSoftShadows>(Inactive::Include))
        local->SetEnabled(enabled);
    if (const Ref<DirectionalSoftShadows> directional =
            GetComponentInChildren<DirectionalSoftShadows>(Inactive::Include))
        directional->SetEnabled(enabled);
    softShadowFeatureEnabled = enabled;
}

void LightsSystem::DisableBackLight() { SetBackLightEnabled(false); }

void LightsSystem::EnableBackLight() { SetBackLightEnabled(true); }

void LightsSystem::SetBackLightEnabled(bool enabled) {
    if (const Ref<Light> light = backLight) light->SetEnabled(enabled);
    backLightEnabled = enabled;
}

}  // namespace hollowmere
