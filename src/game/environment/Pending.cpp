#include "engine/reflect/Reflect.h"
#include "engine/scene/Scene.h"
#include "game/audio/AudioMixerStateController.h"
#include "game/environment/CPDirectShadowsBlur.h"
#include "game/environment/DeformingGrassSettings.h"
#include "game/environment/EnvironmentData.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/environment/IndoorAreaData.h"
#include "game/environment/MireTerrain.h"
#include "game/environment/MireTerrainMeshPool.h"
#include "game/environment/WeatherData.h"
#include "game/environment/WeatherSystem.h"

namespace hollowmere {

REFLECT(EnvironmentData, Object) {
    FIELD(day);
    FIELD(timeOfDayPresetName);
}
REFLECT(IndoorAreaData, Object) { FIELD(id); }

Ref<EnvironmentEngine> EnvironmentEngine::Instance() {
    PENDING();
    return Scenes::FindComponent<EnvironmentEngine>();
}

TimeOfDayType EnvironmentEngine::GetTimeOfDayType() const {
    PENDING();
    return {};
}

void EnvironmentEngine::PushOverrodeAmbientSound(const Ref<Object>&, std::string, bool) { PENDING(); }

void EnvironmentEngine::ClearOverrodeAmbientSound(const Ref<Object>&, bool) { PENDING(); }

void EnvironmentEngine::CustomUpdate(float) { PENDING(); }

void EnvironmentEngine::PreloadTimeOfDayPresets() { PENDING(); }

void EnvironmentEngine::SetTimeOfDayPreset(std::string) { PENDING(); }

void CPDirectShadowsBlur::Initialize() { PENDING(); }

REFLECT(DeformingGrassSettings, Asset) {}

REFLECT(MireTerrainMeshData, Object) {}

void MireTerrainMeshData::UpdateChunkVisibility(bool) { PENDING(); }

REFLECT(MireTerrain, Behaviour) { FIELD(meshesData); }

REFLECT(MireTerrainMeshPool, Behaviour) {}

Task<> MireTerrainMeshPool::InitAsync() {
    PENDING();
    return {};
}

float MireTerrainMeshPool::LocalProgress() const {
    PENDING();
    return {};
}

REFLECT(WeatherSystem, Behaviour) {}

Ref<WeatherSystem> WeatherSystem::Instance() {
    PENDING();
    return Scenes::FindComponent<WeatherSystem>();
}

Ref<AudioMixerStateController> WeatherSystem::GetAudioMixerStateController() {
    PENDING();
    return AudioMixerStateController::Unavailable();
}

void WeatherSystem::RestoreFSMStateFromData() { PENDING(); }

void WeatherSystem::ClearWeather() { PENDING(); }

REFLECT(WeatherData, Object) {}

}  // namespace hollowmere
