/*
 * Lends and takes back child views by path, with one pool for each path made from a loaded
 * template. The load step stores the handle by itself, before anyone checks whether the template
 * is there, so FinishCreatePool deals only with the pool. A path with views out is not unloaded,
 * which makes the borrowed count matter: each take that yields a view needs its return. The
 * prewarm loads one path after another and may let a frame pass in between.
 */
#include "game/streaming/pools/ConstructorPartPool.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Reflect.h"
#include "game/foundation/MirePooler.h"
#include "game/gameflow/GameShutdown.h"
#include "game/streaming/chunks/EditorOnlyComponentStripper.h"
#include "game/streaming/pools/BackgroundLoading.h"
#include "game/streaming/pools/PoolInitialSizesConfigs.h"
#include "game/world/objects/ConstructorPart.h"

namespace hollowmere {
namespace {

#ifdef NDEBUG
// NDEBUG is the standard switch that also turns off assert; with it set, InitAsync does not log
// its start.
constexpr bool IS_DEVELOPMENT_BUILD = false;
#else
constexpr bool IS_DEVELOPMENT_BUILD = true;
#endif

}  // namespace

REFLECT(ConstructorPartPool, PathViewPoolBase) {}

Ref<PoolInitialSizesConfig> ConstructorPartPool::SizesConfig() const {
    return ConstructorPartPoolInitialSizesConfig::Instance();
}

Ref<ConstructorPartChildObject> ConstructorPartPool::Get(std::string pathToLoad) {
    return Instance()->TakeFromPool(pathToLoad);
}

void ConstructorPartPool::Release(std::string pathToLoad, const Ref<ConstructorPartChildObject>& obj) {
    if (obj) Instance()->ReturnToPool(pathToLoad, obj);
}

Ref<ConstructorPartChildObject> ConstructorPartPool::TakeFromPool(const std::string& path) {
    const Ref<Pool> pool = GetPool(path) ? GetPool(path) : CreatePoolById(path);
    if (!pool) return {};
    const Ref<ConstructorPartChildObject> instance = pool->GetOrCreateObject<ConstructorPartChildObject>();
    NoteUse(path);
    // Counted only when there is a view to give back. A count without a view would never be
    // lowered, and UnloadTemplate would refuse the path from then on.
    if (instance) AddBorrowed(path);
    return instance;
}

// An instance of a path without a pool is left where it is: it is not ours to destroy.
void ConstructorPartPool::ReturnToPool(const std::string& path, const Ref<ConstructorPartChildObject>& obj) {
    const Ref<Pool> pool = GetPool(path);
    if (!pool) {
        Log::Error("Pool not found for path: {0}, total pool count:[{1}]", path, poolsDict.Count());
        return;
    }
    NoteUse(path);
    pool->ReleaseObject(obj);
    // A view of a path with no count on record still goes back into the pool, but there is nothing
    // to lower.
    if (borrowedCounts.Contains(path)) RemoveBorrowed(path);
}

int ConstructorPartPool::TrimPaths(const List<std::string>& paths, ScenePoolTrimPolicy policy) {
    // Trimming asks for the registered pool object, so without one there is nothing to trim and
    // the answer is 0.
    const Ref<ConstructorPartPool> pool = Registered();
    return pool ? pool->TrimPathsOfPool(paths, policy) : 0;
}

int ConstructorPartPool::SweepIdle(float idleSeconds, int maxKeys) {
    return liveInstance ? Ref<ConstructorPartPool>(liveInstance)->SweepIdlePaths(idleSeconds, maxKeys) : 0;
}

// The handle is kept even when the load failed, until the pool is cleared.
Ref<SceneObject> ConstructorPartPool::LoadTemplate(const std::string& path) {
    // Leaves before a handle is made, so a shutdown adds nothing to loadedHandles.
    if (GameShutdown::IsRequested()) return {};
    const AssetHandle handle = Assets::LoadAsync<SceneObject>(path);
    handle.WaitForCompletion();
    loadedHandles.Set(path, handle);
    return handle.Result<SceneObject>();
}

// The path is a copy because it is used again after the wait, when the caller's string may no
// longer exist.
Task<Ref<SceneObject>> ConstructorPartPool::LoadTemplateAsync(std::string path) {
    const AssetHandle handle = Assets::LoadAsync<SceneObject>(path);
    co_await handle.WhenDone();
    loadedHandles.Set(path, handle);
    co_return handle.Result<SceneObject>();
}

Ref<Pool> ConstructorPartPool::CreatePoolById(const std::string& path) {
    if (const Ref<Pool> existing = GetPool(path)) return existing;
    const Ref<SceneObject> poolTemplate = LoadTemplate(path);
    // Without a template no pool is registered, so the next request for the path tries the load
    // again.
    return poolTemplate ? FinishCreatePool(path, poolTemplate) : nullptr;
}

Task<Ref<Pool>> ConstructorPartPool::CreatePoolByIdAsync(std::string path) {
    if (const Ref<Pool> existing = GetPool(path)) co_return existing;
    const Ref<SceneObject> poolTemplate = co_await LoadTemplateAsync(path);
    co_return poolTemplate ? FinishCreatePool(path, poolTemplate) : nullptr;
}

Ref<Pool> ConstructorPartPool::FinishCreatePool(const std::string& path, const Ref<SceneObject>& poolTemplate) {
    // Checked again because another call may have built the pool during the awaited load.
    // Registering a second one would replace the dictionary entry, and views taken from the first
    // pool would be returned to the second.
    if (const Ref<Pool> existing = GetPool(path)) return existing;
    Ref<ConstructorPartChildObject> root = poolTemplate->GetComponent<ConstructorPartChildObject>();
    // The component is added to the template itself, so the copies made from it carry one too.
    if (!root) root = poolTemplate->AddComponent<ConstructorPartChildObject>();
    EditorOnlyComponentStripper::StripCreated(poolTemplate);
    return RegisterPool(path, root, InitialSizeFor(path));
}

void ConstructorPartPool::UnloadTemplate(const std::string& path) {
    // Views that are out still depend on the loaded template, so the path stays whole until a
    // later call finds none borrowed.
    if (IsBorrowed(path)) return;
    // The pool is dropped from both registries before its handle is forgotten, so no new copy can
    // be asked of a template that is being let go.
    poolsDict.Remove(path);
    MirePooler::RemovePoolById(path);
    ForgetHandle(path);
}

Task<> ConstructorPartPool::InitAsync() {
    GameShutdown::ThrowIfRequested();
    liveInstance = this;
    if (IS_DEVELOPMENT_BUILD) Log::Message("ConstructorPartPool InitAsync");
    KeepAcrossScenes(GetSceneObject());
    const List<GameResAtom> entries = SizesConfig() ? SizesConfig()->initialSizeConfigs.GetList() : List<GameResAtom>{};
    int index = 0;
    for (const GameResAtom& entry : entries) {
        GameShutdown::ThrowIfRequested();
        // Blocks until this template is loaded; frames pass only in YieldIfNeeded below. The
        // result is not looked at, so a path without a template is passed over and still counts as
        // progress.
        CreatePoolById(entry.type);
        ++index;
        // After the third of twelve entries this reports 0.25.
        Report(static_cast<float>(index) / static_cast<float>(entries.Count()));
        co_await BackgroundLoading::YieldIfNeeded(index, YIELD_EVERY);
    }
}

void ConstructorPartPool::OnDestroy() {
    // Another instance may hold the slot by now, and it must stay reachable for SweepIdle.
    if (liveInstance == this) liveInstance = nullptr;
    Clear();
}

}  // namespace hollowmere
