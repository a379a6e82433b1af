#include "engine/reflect/Reflect.h"
#include "engine/scene/Scene.h"
#include "game/environment/CPDirectShadowsBlur.h"
#include "game/environment/DeformTextureCamera.h"
#include "game/environment/DeformingGrassSettings.h"
#include "game/environment/IndoorAreaData.h"
#include "game/environment/MireTerrain.h"
#include "game/environment/MireTerrainMeshPool.h"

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

REFLECT(DeformTextureCamera, Behaviour) {}

void DeformTextureCamera::ChangeRenderTargetSize(int, int, float) { PENDING(); }

BurstableBounds MireTerrainMeshData::GetChunkableData() {
    PENDING();
    return {};
}

}  // namespace hollowmere
