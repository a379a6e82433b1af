#include "game/environment/ControllableParameters.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/post/PostProcessing.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/environment/LightEnvironmentPreset.h"
#include "game/rendering/camera/CameraSystem.h"

namespace hollowmere {

REFLECT(CPLightEnvironmentPreset, ControllableParameter) { FIELD(preset); }

REFLECT(CPMainCameraRain, ControllableParameter) {}

void CPLightEnvironmentPreset::UpdateParameter(float value, const Ref<WeatherComponent>&) {
    const Ref<EnvironmentEngine> clock = EnvironmentEngine::Instance();
    if (!clock) return;
    if (value != 0) {
        clock->ApplyOverridePreset(preset, value);
    } else {
        clock->ApplyOverridePreset(Ref<LightEnvironmentPreset>(), 0);
    }
}

template <class T>
Ref<T> CPMainCameraFX<T>::FindEffect() {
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
    if (value > 0) effect->fade = value;
}

}  // namespace hollowmere
