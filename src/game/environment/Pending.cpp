#include "engine/reflect/Reflect.h"
#include "engine/scene/Scene.h"
#include "game/environment/CPDirectShadowsBlur.h"
#include "game/environment/DeformTextureCamera.h"
#include "game/environment/DeformingGrassSettings.h"
#include "game/environment/IndoorAreaData.h"
#include "game/environment/MireTerrain.h"
#include "game/environment/MireTerrainMeshPool.h"
#include "game/environment/lights/LightFaker.h"
#include "game/environment/lights/LightRTManager.h"

namespace hollowmere {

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

REFLECT(LightRTManager, Behaviour) {}

Ref<LightRTManager> LightRTManager::Instance() {
    PENDING();
    return {};
}

void LightRTManager::NotifyWorldRenderTargetChanged() { PENDING(); }

void LightRTManager::ApplyPolicy() { PENDING(); }

REFLECT(LightFaker, DayNightLightBase) {
    FIELD(ignoreRangeScale);
    FIELD(rangeMultiplier);
    FIELD(intensityMultiplier);
}

void LightFaker::RefreshPolicyState() { PENDING(); }

void LightFaker::ApplyLightMode(LightMode newMode) {
    PENDING();
    mode = newMode;
}

void LightFaker::ApplyExternalState(Color, float, float) { PENDING(); }

void LightFaker::SetLocalVisualOffset(Vector3) { PENDING(); }

Ref<Light> LightFaker::SourceLight() {
    PENDING();
    return {};
}

REFLECT(DeformTextureCamera, Behaviour) {}

void DeformTextureCamera::ChangeRenderTargetSize(int, int, float) { PENDING(); }

BurstableBounds MireTerrainMeshData::GetChunkableData() {
    PENDING();
    return {};
}

}  // namespace hollowmere
