/*
 * Registers the streaming types for reflection and defines their methods, whose bodies call
 * PENDING() and, where a result is due, return an empty one. Callers therefore meet none, an empty
 * string, a default task or -1, and have to handle these. The pools are registered under
 * ViewPoolBase and the size configs under PoolInitialSizesConfig, so each family shares a
 * reflected base.
 */
#include "engine/reflect/Reflect.h"
#include "game/streaming/chunks/BakedChunkableObjectComponentData.h"
#include "game/streaming/chunks/ChunkManager.h"
#include "game/streaming/chunks/ChunkSizeCalculator.h"
#include "game/streaming/chunks/ChunkableObjectComponent.h"
#include "game/streaming/chunks/ChunkedObjectUtility.h"
#include "game/streaming/chunks/EditorOnlyComponentStripper.h"
#include "game/streaming/pools/BackgroundLoading.h"
#include "game/streaming/pools/BakedChunkableObjectPool.h"
#include "game/streaming/pools/ConstructorPartPool.h"
#include "game/streaming/pools/PoolInitialSizesConfigs.h"
#include "game/streaming/pools/Ps4SaveViewPoolPrewarm.h"
#include "game/streaming/pools/ScenePoolPathRegistry.h"
#include "game/streaming/pools/WgoPartLoadManager.h"
#include "game/streaming/pools/WgoPartPool.h"
#include "game/world/objects/ConstructorPart.h"
#include "game/world/objects/WgoPart.h"

namespace hollowmere {

void EditorOnlyComponentStripper::StripCreated(const Ref<SceneObject>&) { PENDING(); }

void EditorOnlyComponentStripper::StripAll() { PENDING(); }

void BackgroundLoading::SetIsActive(bool) { PENDING(); }

REFLECT(ChunkableObjectComponent, Behaviour) {}

void ChunkableObjectComponent::UpdateChunkVisibility(bool) { PENDING(); }

// The result is a default-constructed box, not one measured from the object.
BurstableBounds ChunkableObjectComponent::GetChunkableData() {
    PENDING();
    return {};
}

void ChunkableObjectComponent::CalculateChunkBounds() { PENDING(); }

void ChunkableObjectComponent::ApplyVisibility() { PENDING(); }

// The path is the one field registered for this type.
REFLECT(BakedChunkableObjectComponentData, Object) { FIELD(pathToObject); }

void BakedChunkableObjectComponentData::UpdateChunkVisibility(bool) { PENDING(); }

// Registered with no fields of its own; the three pools below name it as their base.
REFLECT(ViewPoolBase, Behaviour) {}

REFLECT(BakedChunkableObjectPool, ViewPoolBase) {}

// Not a coroutine: it returns a default-constructed task directly, as the other InitAsync
// definitions here do.
Task<> BakedChunkableObjectPool::InitAsync() {
    PENDING();
    return {};
}

REFLECT(ConstructorPartPool, ViewPoolBase) {}

Task<> ConstructorPartPool::InitAsync() {
    PENDING();
    return {};
}

REFLECT(WgoPartPool, ViewPoolBase) {}

// The set is an output parameter; it stays as the caller passed it.
void WgoPartPool::CollectAddressableKeysForWgoData(const Ref<WgoData>&, OrderedSet<std::string>&) { PENDING(); }

Task<> WgoPartPool::InitAsync() {
    PENDING();
    return {};
}

// The common reflected base of the three pool size configs that follow.
REFLECT(PoolInitialSizesConfig, Asset) {}

REFLECT(BakedChunkableObjectPoolInitialSizesConfig, PoolInitialSizesConfig) {}

REFLECT(ConstructorPartPoolInitialSizesConfig, PoolInitialSizesConfig) {}

REFLECT(WgoPartPoolInitialSizesConfig, PoolInitialSizesConfig) {}

Task<> Ps4SaveViewPoolPrewarm::PrewarmLoadedScenesAsync() {
    PENDING();
    return {};
}

REFLECT(ScenePoolPathRegistry, Behaviour) {}

void ScenePoolPathRegistry::RegisterScenePaths(std::string, const OrderedSet<std::string>&) { PENDING(); }

void ScenePoolPathRegistry::UnregisterScenePaths(std::string) { PENDING(); }

void ConstructorPartPool::OnDestroy() { PENDING(); }

void BakedChunkableObjectPool::OnDestroy() { PENDING(); }

void WgoPartPool::OnDestroy() { PENDING(); }

// The singleton base does its own creation step first, before anything specific to the registry.
void ScenePoolPathRegistry::OnCreate() {
    MireSingleton::OnCreate();
    PENDING();
}

std::string WgoPartPool::GetAddressableKey(std::string_view) {
    PENDING();
    return {};
}

// None is also the answer for a template that cannot be loaded, so callers need no separate case.
Ref<WgoPart> WgoPartPool::GetSync(std::string, const Ref<Wgo>&) {
    PENDING();
    return {};
}

// A coroutine, because of co_return, so its parameters live in the coroutine's frame. The weak
// reference means that a pending request does not keep the view alive.
Task<Ref<WgoPart>> WgoPartPool::GetAsync(std::string, Weak<Wgo>) {
    PENDING();
    co_return nullptr;
}

void WgoPartPool::Release(std::string, const Ref<WgoPart>&) { PENDING(); }

// Gives none, which callers must already expect for a model that cannot be loaded.
Ref<ConstructorPartChildObject> ConstructorPartPool::Get(std::string) {
    PENDING();
    return {};
}

void ConstructorPartPool::Release(std::string, const Ref<ConstructorPartChildObject>&) { PENDING(); }

REFLECT(WgoPartLoadManager, Behaviour) {}

// Returns -1, the same number that stands for a missing view, so it must not be kept as a valid
// request.
int WgoPartLoadManager::RequestLoad(const Ref<Wgo>&, bool, bool) {
    PENDING();
    return -1;
}

void WgoPartLoadManager::CancelLoad(const Ref<Wgo>&) { PENDING(); }

void WgoPartLoadManager::ReleaseLoadedParts(const Ref<WgoPart>&, const List<Ref<WgoPart>>&) { PENDING(); }

// BakeData stores both boxes of this pair in its record, so default boxes returned here end up in
// the baked data.
ChunkBoundsPair ChunkSizeCalculator::CalculateChunkBounds(const Ref<SceneObject>&, const List<Ref<SceneObject>>&) {
    PENDING();
    return {};
}

}  // namespace hollowmere
