#include "engine/reflect/Reflect.h"
#include "game/streaming/BackgroundLoading.h"
#include "game/streaming/BakedChunkableObjectComponentData.h"
#include "game/streaming/BakedChunkableObjectPool.h"
#include "game/streaming/ChunkBoundsPair.h"
#include "game/streaming/ChunkManager.h"
#include "game/streaming/ChunkSizeCalculator.h"
#include "game/streaming/ChunkableObjectComponent.h"
#include "game/streaming/ChunkedObjectUtility.h"
#include "game/streaming/ConstructorPartPool.h"
#include "game/streaming/EditorOnlyComponentStripper.h"
#include "game/streaming/PoolInitialSizesConfigs.h"
#include "game/streaming/Ps4SaveViewPoolPrewarm.h"
#include "game/streaming/ScenePoolPathRegistry.h"
#include "game/streaming/WgoPartLoadManager.h"
#include "game/streaming/WgoPartPool.h"
#include "game/world/objects/ConstructorPart.h"
#include "game/world/objects/WgoPart.h"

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

Bounds ChunkBoundsPair::GetBounds() const {
    PENDING();
    return withShadows;
}

Bounds BurstableChunkBoundsPair::GetBounds() const {
    PENDING();
    return withShadows;
}

std::string WgoPartPool::GetAddressableKey(std::string_view) {
    PENDING();
    return {};
}

Ref<WgoPart> WgoPartPool::GetSync(std::string, Ref<Wgo>) {
    PENDING();
    return {};
}

Task<Ref<WgoPart>> WgoPartPool::GetAsync(std::string, Ref<Wgo>) {
    PENDING();
    co_return nullptr;
}

void WgoPartPool::Release(std::string, Ref<WgoPart>) { PENDING(); }

bool ChunkManager::IsActive() const {
    PENDING();
    return {};
}

void ChunkManager::RegisterStaticChunkableObject(const Ref<IChunkableObject>&, ChunkManagerLayerType) { PENDING(); }

void ChunkManager::UnregisterStaticChunkableObject(const Ref<IChunkableObject>&, ChunkManagerLayerType) { PENDING(); }

void ChunkManager::RegisterDynamicChunkableObject(const Ref<IChunkableObject>&, ChunkManagerLayerType) { PENDING(); }

void ChunkManager::UnregisterDynamicChunkableObject(const Ref<IChunkableObject>&, ChunkManagerLayerType) { PENDING(); }

Ref<ConstructorPartChildObject> ConstructorPartPool::Get(std::string) {
    PENDING();
    return {};
}

void ConstructorPartPool::Release(std::string, Ref<ConstructorPartChildObject>) { PENDING(); }

REFLECT(WgoPartLoadManager, Behaviour) {}

int WgoPartLoadManager::RequestLoad(Ref<Wgo>, bool, bool) {
    PENDING();
    return -1;
}

void WgoPartLoadManager::CancelLoad(const Ref<Wgo>&) { PENDING(); }

void WgoPartLoadManager::ReleaseLoadedParts(const Ref<WgoPart>&, const List<Ref<WgoPart>>&) { PENDING(); }

ChunkBoundsPair ChunkSizeCalculator::CalculateChunkBounds(const Ref<SceneObject>&, const List<Ref<SceneObject>>&) {
    PENDING();
    return {};
}

}  // namespace hollowmere
