/*
 * Keeps one set of ambient-occlusion colours in static fields and blends them with the fog's
 * colour into the world camera's effect. An instance copies its own colours into that set when
 * enabled, so the latest copy decides, and UpdateColorFromFog needs no instance.
 */
#include "game/environment/lights/HBAOColorManager.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/post/PostProcessing.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/environment/VerticalFog.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/rendering/platform/PlatformFeatures.h"

namespace hollowmere {

REFLECT(HBAOColorManager, Behaviour) {
    FIELD(color);
    FIELD(fogAdditionalColor);
}

Ref<AmbientOcclusion> HBAOColorManager::Hbao() {
    // An empty result is not final: a call made before the world camera exists simply looks again
    // next time.
    if (hbao) return hbao;
    const Ref<CameraSystem> cameras = CameraSystem::Instance();
    const Ref<Camera> camera = cameras ? cameras->WorldCamera() : nullptr;
    hbao = camera ? camera->GetComponent<AmbientOcclusion>() : nullptr;
    return hbao;
}

void HBAOColorManager::OnEnable() {
    PlatformFeatures::ApplyHBAO();
    if (const Ref<AmbientOcclusion> effect = Hbao())
        Log::Message("HBAO ColorManager initialized, enabled = {0}", effect->IsEnabled() ? "True" : "False");
    UpdateColors();
}

void HBAOColorManager::UpdateColors() {
    defaultColor = color;
    defaultFogAdditionalColor = fogAdditionalColor;
}

void HBAOColorManager::UpdateColorFromFog(const VerticalFog& fog, float totalFogIntensity) {
    if (!PlatformFeatures::IsHBAOEnabled()) return;
    const Ref<AmbientOcclusion> effect = Hbao();
    if (!effect) return;
    const Ref<EnvironmentEngine> clock = EnvironmentEngine::Instance();
    currentAdditionalColor = defaultFogAdditionalColor.Evaluate(clock ? clock->timeOfDay : 0);
    const float t = Math::Clamp01((fog.fogEnabled ? 1.0f : 0.0f) * totalFogIntensity);
    // Blends from the default at t = 0 to fog plus addition at t = 1: default 0.2, fog 0.5,
    // addition 0.1 and t = 0.5 give 0.4.
    currentColor = defaultColor + (fog.GetColor() + currentAdditionalColor - defaultColor) * t;
    effect->color = currentColor;
}

}  // namespace hollowmere
