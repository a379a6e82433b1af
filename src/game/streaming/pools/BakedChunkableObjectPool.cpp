/*
 * Lends out views by path and builds a path's pool when it is first asked for. The blocking and
 * the awaited load both end in FinishCreatePool, which prepares the template, registers the pool
 * and stores the handle that keeps the template loaded. Taking and returning a view both note the
 * path's use and adjust its borrowed count. A path may be unloaded while views are out, so the
 * return path has to cope with a pool that is gone.
 */
#include "game/streaming/pools/BakedChunkableObjectPool.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Reflect.h"
#include "game/foundation/MirePooler.h"
#include "game/gameflow/GameShutdown.h"
#include "game/streaming/chunks/BakedChunkableObjectComponent.h"
#include "game/streaming/chunks/EditorOnlyComponentStripper.h"
#include "game/streaming/pools/AddressableUtils.h"
#include "game/streaming/pools/BackgroundLoading.h"
#include "game/streaming/pools/PoolInitialSizesConfigs.h"

namespace hollowmere {

REFLECT(BakedChunkableObjectPool, PathViewPoolBase) {}

Ref<PoolInitialSizesConfig> BakedChunkableObjectPool::SizesConfig() const {
    return BakedChunkableObjectPoolInitialSizesConfig::Instance();
}

Ref<BakedChunkableObjectComponent> BakedChunkableObjectPool::Get(std::string pathToLoad) {
    return Instance()->TakeFromPool(pathToLoad);
}

void BakedChunkableObjectPool::Release(std::string pathToLoad, const Ref<BakedChunkableObjectComponent>& obj) {
    if (obj) Instance()->ReturnToPool(pathToLoad, obj);
}

// The pool passes over idle copies that died with their scene.
Ref<BakedChunkableObjectComponent> BakedChunkableObjectPool::TakeFromPool(const std::string& path) {
    const Ref<Pool> pool = GetPool(path) ? GetPool(path) : CreatePoolById(path);
    if (!pool) return {};
    const Ref<BakedChunkableObjectComponent> instance = pool->GetOrCreateObject<BakedChunkableObjectComponent>();
    NoteUse(path);
    AddBorrowed(path);
    return instance;
}

void BakedChunkableObjectPool::ReturnToPool(const std::string& path, const Ref<BakedChunkableObjectComponent>& obj) {
    // UnloadTemplate drops the count while views may still be out, so a late return can find
    // nothing to lower.
    if (BorrowedCount(path) > 0) RemoveBorrowed(path);
    NoteUse(path);
    const Ref<Pool> pool = GetPool(path);
    // The path was unloaded while this view was out, so there is no pool to take it back and it is
    // destroyed instead.
    if (!pool) {
        DestroyNow(obj->GetSceneObject());
        return;
    }
    pool->ReleaseObject(obj);
}

int BakedChunkableObjectPool::TrimPaths(const List<std::string>& paths, ScenePoolTrimPolicy policy) {
    const Ref<BakedChunkableObjectPool> pool = Registered();
    return pool ? pool->TrimPathsOfPool(paths, policy) : 0;
}

int BakedChunkableObjectPool::SweepIdle(float idleSeconds, int maxKeys) {
    // Goes through the weak liveInstance and not Instance(), so a sweep before InitAsync or after
    // OnDestroy returns 0 and does not bring a pool object into being.
    return liveInstance ? Ref<BakedChunkableObjectPool>(liveInstance)->SweepIdlePaths(idleSeconds, maxKeys) : 0;
}

Ref<Pool> BakedChunkableObjectPool::CreatePoolById(const std::string& path) {
    if (const Ref<Pool> existing = GetPool(path)) return existing;
    // No load is started once a shutdown was asked for; TakeFromPool then hands out none.
    if (GameShutdown::IsRequested()) return {};
    const AssetHandle handle = Assets::LoadAsync<SceneObject>(path);
    handle.WaitForCompletion();
    return FinishCreatePool(path, handle);
}

Task<Ref<Pool>> BakedChunkableObjectPool::CreatePoolByIdAsync(std::string path, CancellationToken token) {
    const AssetHandle handle = Assets::LoadAsync<SceneObject>(path);
    try {
        co_await handle.WhenDone();
        token.ThrowIfCancellationRequested();
    } catch (...) {
        // The handle is not yet in loadedHandles at this point, so nothing else would release it
        // when the wait fails or is cancelled. The error then goes on to the caller.
        if (handle.IsValid()) handle.Release();
        throw;
    }
    co_return FinishCreatePool(path, handle);
}

Ref<Pool> BakedChunkableObjectPool::FinishCreatePool(const std::string& path, const AssetHandle& handle) {
    // Another call may have built this pool while the awaited load was running. The first pool
    // stays, and the second handle is released because loadedHandles already holds one for the
    // path.
    if (const Ref<Pool> existing = GetPool(path)) {
        handle.Release();
        return existing;
    }
    const Ref<SceneObject> poolTemplate = handle.Result<SceneObject>();
    if (!poolTemplate) {
        handle.Release();
        return {};
    }
    Ref<BakedChunkableObjectComponent> root = poolTemplate->GetComponent<BakedChunkableObjectComponent>();
    // A template without the component gets the horizontal sprite variant, since the pool needs a
    // component as the root of its copies.
    if (!root) root = poolTemplate->AddComponent<BakedChunkableObjectComponentWithHorizontalSpr>();
    EditorOnlyComponentStripper::StripCreated(poolTemplate);
    // Registered with size 0 and filled below, so both poolsDict and loadedHandles know the path
    // before its first copies are made.
    const Ref<Pool> pool = RegisterPool(path, root, 0);
    loadedHandles.Set(path, handle);
    const int initialSize = InitialSizeFor(path);
    for (int i = 0; i < initialSize; ++i) pool->AddObjectToPool();
    return pool;
}

// Unlike the other pools this one unloads even while copies are out: they are destroyed when they come back.
void BakedChunkableObjectPool::UnloadTemplate(const std::string& path) {
    // With the pool out of the dictionary, ReturnToPool destroys any view that comes back later.
    // The handle is forgotten last, after the pool that was built on its template.
    poolsDict.Remove(path);
    borrowedCounts.Remove(path);
    MirePooler::RemovePoolById(path);
    ForgetHandle(path);
}

Task<> BakedChunkableObjectPool::InitAsync() {
    GameShutdown::ThrowIfRequested();
    // Set before the first wait, so SweepIdle already reaches this pool while the prewarm is still
    // running.
    liveInstance = this;
    KeepAcrossScenes(GetSceneObject());
    const CancellationToken token = GameShutdown::Token();
    const Ref<PoolInitialSizesConfig> config = SizesConfig();
    const List<GameResAtom> entries = config ? config->initialSizeConfigs.GetList() : List<GameResAtom>{};
    int index = 0;
    for (const GameResAtom& entry : entries) {
        token.ThrowIfCancellationRequested();
        // A path may already have its pool because a view was taken during an earlier wait; it
        // still counts as progress.
        if (!GetPool(entry.type)) co_await CreatePoolByIdAsync(entry.type, token);
        ++index;
        // The index was raised first, so four entries report 0.25, 0.5, 0.75 and 1.
        Report(static_cast<float>(index) / static_cast<float>(entries.Count()));
        co_await BackgroundLoading::YieldIfNeeded(index, YIELD_EVERY);
    }
    token.ThrowIfCancellationRequested();
    // With an empty list the loop reports nothing, so completion is reported here in any case.
    Report(1);
}

void BakedChunkableObjectPool::OnDestroy() {
    // Only the object that holds the slot empties it, so destroying another instance does not cut
    // the live one off from SweepIdle.
    if (liveInstance == this) liveInstance = nullptr;
    Clear();
}

}  // namespace hollowmere
