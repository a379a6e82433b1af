#include "engine/reflect/Reflect.h"
#include "game/streaming/BackgroundLoading.h"
#include "game/streaming/BakedChunkableObjectComponentData.h"
#include "game/streaming/BakedChunkableObjectPool.h"
#include "game/streaming/ChunkManager.h"
#include "game/streaming/ChunkableObjectComponent.h"
#include "game/streaming/ChunkedObjectUtility.h"
#include "game/streaming/ConstructorPartPool.h"
#include "game/streaming/EditorOnlyComponentStripper.h"
#include "game/streaming/PoolInitialSizesConfigs.h"
#include "game/streaming/Ps4SaveViewPoolPrewarm.h"
#include "game/streaming/ScenePoolPathRegistry.h"
#include "game/streaming/WgoPartPool.h"

namespace hollowmere {

void EditorOnlyComponentStripper::StripCreated(const Ref<SceneObject>&) { PENDING(); }

void BackgroundLoading::SetIsActive(bool) { PENDING(); }

void ChunkedObjectUtility::UpdateFlag(const Ref<IChunkableObject>&, ChunkingIgnoreType, bool) { PENDING(); }

REFLECT(ChunkManager, Behaviour) {}

void ChunkManager::SetIsActive(bool) { PENDING(); }

void ChunkManager::EnableCameraUpdates() { PENDING(); }

void ChunkManager::DisableCameraUpdates() { PENDING(); }

void ChunkManager::ClearAll() { PENDING(); }

void ChunkManager::RegisterChunks(const List<Ref<IChunkableObject>>&, ChunkManagerLayerType) { PENDING(); }

void ChunkManager::UnregisterChunks(const List<Ref<IChunkableObject>>&, ChunkManagerLayerType) { PENDING(); }

void ChunkManager::RequestVisibilityRecheck(const Ref<IChunkableObject>&) { PENDING(); }

OrderedSet<Ref<IChunkableObject>> ChunkManager::GetAllChunkableObjectsInBounds(const Bounds&) {
    PENDING();
    return {};
}

REFLECT(ChunkableObjectComponent, Behaviour) {}

void ChunkableObjectComponent::UpdateChunkVisibility(bool) { PENDING(); }

REFLECT(BakedChunkableObjectComponentData, Object) { FIELD(pathToObject); }

void BakedChunkableObjectComponentData::UpdateChunkVisibility(bool) { PENDING(); }

REFLECT(BakedChunkableObjectPool, Behaviour) {}

Task<> BakedChunkableObjectPool::InitAsync() {
    PENDING();
    return {};
}

float BakedChunkableObjectPool::LocalProgress() const {
    PENDING();
    return {};
}

REFLECT(ConstructorPartPool, Behaviour) {}

Task<> ConstructorPartPool::InitAsync() {
    PENDING();
    return {};
}

float ConstructorPartPool::LocalProgress() const {
    PENDING();
    return {};
}

REFLECT(WgoPartPool, Behaviour) {}

void WgoPartPool::CollectAddressableKeysForWgoData(const Ref<WgoData>&, OrderedSet<std::string>&) { PENDING(); }

Task<> WgoPartPool::InitAsync() {
    PENDING();
    return {};
}

float WgoPartPool::LocalProgress() const {
    PENDING();
    return {};
}

REFLECT(BakedChunkableObjectPoolInitialSizesConfig, Asset) {}

REFLECT(ConstructorPartPoolInitialSizesConfig, Asset) {}

REFLECT(WgoPartPoolInitialSizesConfig, Asset) {}

Task<> Ps4SaveViewPoolPrewarm::PrewarmLoadedScenesAsync() {
    PENDING();
    return {};
}

REFLECT(ScenePoolPathRegistry, Behaviour) {}

void ScenePoolPathRegistry::RegisterScenePaths(std::string, const OrderedSet<std::string>&) { PENDING(); }

void ScenePoolPathRegistry::UnregisterScenePaths(std::string) { PENDING(); }

void EditorOnlyComponentStripper::StripAll() { PENDING(); }

}  // namespace hollowmere
