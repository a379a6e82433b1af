/*
 * Hands out part copies by template key, taking an idle one first and instantiating the template
 * otherwise, and takes them back for reuse. Template loads are kept in loadedHandles and shared
 * between the synchronous and asynchronous gets, so a key is not loaded anew for each copy. Each
 * copy handed out raises its key's borrow count and each return lowers it; that count, the
 * configured size and the prewarm reserve together decide how many idle copies stay. InitAsync
 * fills the pool from the size asset, and EnsureIdleCountsAsync tops it up and sets the reserve.
 * Copies are destroyed before their template's handle is released.
 */
#include "game/streaming/pools/WgoPartPool.h"

#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/reflect/Reflect.h"
#include "game/definitions/WGODef.h"
#include "game/gameflow/GameShutdown.h"
#include "game/streaming/chunks/EditorOnlyComponentStripper.h"
#include "game/streaming/pools/AddressableUtils.h"
#include "game/streaming/pools/BackgroundLoading.h"
#include "game/streaming/pools/PoolInitialSizesConfigs.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPart.h"

namespace hollowmere {
namespace {

// The definition may resolve the id to another asset; an object without a definition uses its own
// id as the asset id.
std::string MainPartAssetId(const Ref<WgoData>& wgoData) {
    const Ref<WGODef> definition = wgoData->Definition();
    return definition ? definition->ResolveAssetId(wgoData->id, wgoData) : wgoData->id;
}

void LogMissingPrefab(const std::string& key) { Log::Error("[WgoPartPool] Failed to load prefab at [{0}]", key); }

// A template without a part is treated as no template.
Ref<WgoPart> PartOf(const Ref<SceneObject>& loaded) { return loaded ? loaded->GetComponent<WgoPart>() : nullptr; }

}  // namespace

REFLECT(WgoPartPool, ViewPoolBase) {}

std::string WgoPartPool::GetAddressableKey(std::string_view partAssetId) {
    if (partAssetId.empty()) return {};
    return std::string(ADDRESSABLE_KEY_PREFIX) + std::string(partAssetId) + ".prefab";
}

void WgoPartPool::CollectAddressableKeysForWgoData(const Ref<WgoData>& wgoData, OrderedSet<std::string>& paths) {
    if (!wgoData) return;
    if (const std::string key = GetAddressableKey(MainPartAssetId(wgoData)); !key.empty()) paths.Add(key);
    for (const Ref<WgoPartData>& part : wgoData->AdditionalWgoPartsData()) {
        if (const std::string key = part ? GetAddressableKey(part->id) : ""; !key.empty()) paths.Add(key);
    }
}

// Counts repeats, where the collecting variant keeps each key once: an object whose main part and
// one additional part share a key adds 2 to it. The map is added to and not reset, so several
// objects can be summed into it.
void WgoPartPool::CountAddressableKeysForWgoData(const Ref<WgoData>& wgoData, OrderedMap<std::string, int>& counts) {
    if (!wgoData) return;
    AddCount(counts, GetAddressableKey(MainPartAssetId(wgoData)));
    for (const Ref<WgoPartData>& part : wgoData->AdditionalWgoPartsData()) {
        if (part) AddCount(counts, GetAddressableKey(part->id));
    }
}

void WgoPartPool::AddCount(OrderedMap<std::string, int>& counts, const std::string& key) {
    if (!key.empty()) counts.Set(key, counts.GetOrDefault(key, 0) + 1);
}

Ref<PoolInitialSizesConfig> WgoPartPool::SizesConfig() const { return WgoPartPoolInitialSizesConfig::Instance(); }

// Counts the entries of the stack, and a key without a stack has none.
int WgoPartPool::IdleCount(std::string_view key) const {
    const List<Ref<WgoPart>>* stack = pools.Find(std::string(key));
    return stack ? stack->Count() : 0;
}

int WgoPartPool::SavePrewarmReserve(std::string_view key) const {
    return savePrewarmReservedIdle.GetOrDefault(std::string(key), 0);
}

void WgoPartPool::NoteBorrowed(const std::string& key) {
    lastUse.Set(key, Now());
    AddBorrowed(key);
}

void WgoPartPool::NoteReturned(const std::string& key) {
    // A part can come back after Clear has dropped the counts; the return is then simply not
    // counted.
    if (BorrowedCount(key) >= 1) RemoveBorrowed(key);
}

AssetHandle WgoPartPool::GetOrStartTemplateLoad(const std::string& key) {
    AssetHandle kept;
    // A load still running is returned as well, so several gets for one key wait on the same
    // handle.
    if (loadedHandles.TryGet(key, kept) && kept.IsValid()) return kept;
    const AssetHandle handle = Assets::LoadAsync<SceneObject>(key);
    // Stored before the load is done, which is what lets the next caller find it.
    loadedHandles.Set(key, handle);
    return handle;
}

// A failed load is forgotten, so that the next get tries afresh.
Ref<SceneObject> WgoPartPool::AcceptLoadedTemplate(const std::string& key, const AssetHandle& handle) {
    const Ref<SceneObject> loaded = handle.Succeeded() ? handle.Result<SceneObject>() : nullptr;
    if (!loaded) {
        loadedHandles.Remove(key);
        AddressableUtils::ReleaseHandle(handle);
        Log::Error("[WgoPartPool] Addressable load failed for [{0}]", key);
        return {};
    }
    loadedHandles.Set(key, handle);
    EditorOnlyComponentStripper::StripCreated(loaded);
    return loaded;
}

// A kept load that failed is dropped and tried once more.
Ref<SceneObject> WgoPartPool::LoadTemplateSync(const std::string& key) {
    // Once shutdown is requested no load is started or waited for, and callers see the same result
    // as for a missing template.
    if (GameShutdown::IsRequested()) return {};
    AssetHandle kept;
    if (loadedHandles.TryGet(key, kept) && kept.IsValid()) {
        // Blocks until the load is done, even one that an asynchronous get began.
        kept.WaitForCompletion();
        if (const Ref<SceneObject> loaded = kept.Succeeded() ? kept.Result<SceneObject>() : nullptr) {
            EditorOnlyComponentStripper::StripCreated(loaded);
            return loaded;
        }
        loadedHandles.Remove(key);
        AddressableUtils::ReleaseHandle(kept);
    }
    // The failed handle has been removed above, so this starts a fresh load; with no handle kept,
    // it is the first one.
    return AcceptLoadedTemplate(key, GetOrStartTemplateLoad(key).WaitForCompletion());
}

// The key is taken by value because the coroutine still needs it after the wait, when the caller's
// string may be gone.
Task<Ref<SceneObject>> WgoPartPool::LoadTemplate(std::string key) {
    if (GameShutdown::IsRequested()) co_return nullptr;
    const AssetHandle handle = GetOrStartTemplateLoad(key);
    co_await handle.WhenDone();
    co_return AcceptLoadedTemplate(key, handle);
}

Ref<WgoPart> WgoPartPool::InstantiatePart(const Ref<WgoPart>& partTemplate, const Ref<Transform>& parent) {
    const Ref<WgoPart> part = Instantiate(partTemplate, parent);
    if (part) EditorOnlyComponentStripper::StripCreated(part->GetSceneObject());
    return part;
}

Ref<WgoPart> WgoPartPool::PopIdle(const std::string& key) {
    List<Ref<WgoPart>>* stack = pools.Find(key);
    while (stack && !stack->IsEmpty()) {
        // Taken from the end, so the copy returned last is reused first.
        const Ref<WgoPart> part = stack->TakeLast();
        if (part) return part;  // an idle part can die with the pool object's scene
    }
    return {};
}

// An idle part keeps its scale when its template can no longer be loaded.
void WgoPartPool::BindReused(const std::string& key, const Ref<WgoPart>& part, const Ref<WgoPart>& partTemplate,
                             const Ref<Wgo>& wgo) {
    if (partTemplate) {
        // Reparenting with Keep::World rewrites the local scale to preserve the world scale, so
        // the template's own scale is put back. The caller must therefore set the parent before it
        // calls this.
        part->GetTransform()->SetLocalScale(partTemplate->GetTransform()->LocalScale());
    } else {
        LogMissingPrefab(key);
    }
    part->GetTransform()->SetLocalPosition(Vector3::ZERO);
    part->ReInitFromPool(wgo);
    NoteBorrowed(key);
}

Ref<WgoPart> WgoPartPool::BindNew(const std::string& key, const Ref<WgoPart>& partTemplate, const Ref<Wgo>& wgo) {
    const Ref<WgoPart> part = InstantiatePart(partTemplate, wgo->GetTransform());
    // Nothing is counted as borrowed when instantiation fails, so no return is owed.
    if (!part) return {};
    part->GetTransform()->SetLocalScale(partTemplate->GetTransform()->LocalScale());
    // Done once per copy, when it is made, here or in AddIdleCopy; BindReused does not repeat it.
    part->CleanupChunkableComponents();
    part->ReInitFromPool(wgo);
    // The key travels with the part, and WgoPartLoadManager reads it to choose between returning
    // the part and destroying it.
    part->SetPooledAddressableKey(key);
    NoteBorrowed(key);
    return part;
}

Ref<WgoPart> WgoPartPool::GetSync(std::string addressableKey, const Ref<Wgo>& wgo) {
    if (const Ref<WgoPart> idle = PopIdle(addressableKey)) {
        idle->GetTransform()->SetParent(wgo->GetTransform(), Keep::World);
        // The template is asked for even though a copy is at hand, because its scale is needed; a
        // failed load still gives out the idle copy.
        BindReused(addressableKey, idle, PartOf(LoadTemplateSync(addressableKey)), wgo);
        return idle;
    }
    const Ref<WgoPart> partTemplate = PartOf(LoadTemplateSync(addressableKey));
    if (!partTemplate) {
        LogMissingPrefab(addressableKey);
        return {};
    }
    return BindNew(addressableKey, partTemplate, wgo);
}

Ref<WgoPart> WgoPartPool::LoadedTemplatePart(const std::string& addressableKey) const {
    AssetHandle kept;
    // A handle that is still loading counts as not loaded, so this neither waits nor starts
    // anything.
    if (!loadedHandles.TryGet(addressableKey, kept) || !kept.IsValid() || !kept.IsDone() || !kept.Succeeded())
        return {};
    return PartOf(kept.Result<SceneObject>());
}

Ref<WgoPart> WgoPartPool::TemplatePart(const std::string& addressableKey) {
    return PartOf(LoadTemplateSync(addressableKey));
}

// The view may go while the template loads: then nothing is handed out and nothing counts as borrowed.
Task<Ref<WgoPart>> WgoPartPool::GetAsync(std::string addressableKey, Weak<Wgo> wgo) {
    if (!wgo) co_return nullptr;
    // The copy leaves the stack before the wait, so that no other get can take it while the
    // template loads.
    if (const Ref<WgoPart> idle = PopIdle(addressableKey)) {
        idle->GetTransform()->SetParent(Ref<Wgo>(wgo)->GetTransform(), Keep::World);
        const Ref<WgoPart> partTemplate = PartOf(co_await LoadTemplate(addressableKey));
        if (!wgo) {
            // The copy already hangs under the view that has gone, so it is destroyed and not put
            // back. It has not been counted as borrowed yet, which happens in BindReused.
            Destroy(idle->GetSceneObject());
            co_return nullptr;
        }
        BindReused(addressableKey, idle, partTemplate, wgo);
        co_return idle;
    }
    const Ref<WgoPart> partTemplate = PartOf(co_await LoadTemplate(addressableKey));
    if (!wgo) co_return nullptr;
    if (!partTemplate) {
        LogMissingPrefab(addressableKey);
        co_return nullptr;
    }
    co_return BindNew(addressableKey, partTemplate, wgo);
}

void WgoPartPool::Release(std::string addressableKey, const Ref<WgoPart>& wgoPart) {
    ReturnToPool(std::move(addressableKey), wgoPart, true);
}

// A key keeps as many idle copies as it has out, or as it is configured or reserved to keep, whichever is more: enough
// for the views that left to come back, without every part of a yard the keeper walked away from lying idle.
bool WgoPartPool::HoldsEnoughIdle(const std::string& key) const {
    // The borrow count has already been lowered for the part coming back. With 5 out, none idle
    // and nothing configured or reserved, the first return sees 4 out and 0 idle and is kept, the
    // second sees 3 and 1 and is kept, the third sees 2 and 2 and is destroyed, and so are the
    // last two.
    const int enough = std::max(IdleCopiesToKeep(key, ScenePoolTrimPolicy::Balanced), BorrowedCount(key));
    return IdleCount(key) >= enough;
}

void WgoPartPool::ReturnToPool(std::string addressableKey, const Ref<WgoPart>& wgoPart, bool wasBorrowed) {
    if (!wgoPart) return;
    if (wasBorrowed) {
        // Must come before HoldsEnoughIdle, which would otherwise count the returning part as
        // still out.
        NoteReturned(addressableKey);
        lastUse.Set(addressableKey, Now());
    }
    wgoPart->DeInitForPool();
    wgoPart->GetSceneObject()->SetActive(false);
    // Under the pool object the part no longer depends on the view's hierarchy, and it survives
    // scene changes once InitAsync has kept that object.
    wgoPart->GetTransform()->SetParent(GetTransform(), Keep::World);
    // Destroyed at the end of the frame, since the view that let it go may still be walking its parts.
    if (wasBorrowed && HoldsEnoughIdle(addressableKey)) {
        Destroy(wgoPart->GetSceneObject());
        return;
    }
    // Prewarmed copies skip the limit above, so a prewarm can fill a key beyond what returns alone
    // would keep.
    if (!pools.Contains(addressableKey)) pools.Set(addressableKey, {});
    pools.Find(addressableKey)->Add(wgoPart);
}

void WgoPartPool::AddIdleCopy(const std::string& key, const Ref<WgoPart>& partTemplate) {
    const Ref<WgoPart> part = InstantiatePart(partTemplate, nullptr);
    if (!part) return;
    part->CleanupChunkableComponents();
    part->SetPooledAddressableKey(key);
    ReturnToPool(key, part, false);
}

Task<> WgoPartPool::EnsureIdleCountsAsync(OrderedMap<std::string, int> requiredCounts) {
    int created = 0;
    for (const auto& [key, required] : requiredCounts) {
        GameShutdown::ThrowIfRequested();
        if (key.empty() || required < 1) continue;
        // Copies that are out count towards the requirement: 5 required with 1 idle and 2 borrowed
        // makes 2 more.
        const int missing = required - IdleCount(key) - BorrowedCount(key);
        if (missing > 0) {
            const Ref<SceneObject> loaded = co_await LoadTemplate(key);
            if (!loaded) continue;
            const Ref<WgoPart> partTemplate = PartOf(loaded);
            if (!partTemplate) {
                Log::Error("[WgoPartPool] Prefab at [{0}] has no WgoPart", key);
                continue;
            }
            for (int i = 0; i < missing; ++i) {
                GameShutdown::ThrowIfRequested();
                AddIdleCopy(key, partTemplate);
                // The counter runs across all keys, so many keys with a copy or two each still let
                // frames pass.
                if (++created % YIELD_EVERY == 0) co_await NextFrame(GameShutdown::Token());
            }
        }
        // Reached also when nothing was missing, so copies that were already there become reserved
        // too. A key whose template failed gets no reserve here.
        RememberSavePrewarmReserve(key);
    }
}

void WgoPartPool::RememberSavePrewarmReserve(const std::string& key) {
    const int idle = IdleCount(key);
    // The reserve only grows: 4 stays 4 when 2 are idle now. The default of -1 lets even 0 idle be
    // recorded, and a recorded key is exempt from the idle sweep.
    if (savePrewarmReservedIdle.GetOrDefault(key, -1) < idle) savePrewarmReservedIdle.Set(key, idle);
}

int WgoPartPool::IdleCopiesToKeep(const std::string& key, ScenePoolTrimPolicy policy) const {
    const int bySize = ViewPoolBase::IdleCopiesToKeep(key, policy);
    const int* reserve = savePrewarmReservedIdle.Find(key);
    // The reserve holds under Aggressive as well: that policy gives 0, a reserve of 3 makes it 3,
    // and the template then stays loaded with them.
    return reserve ? std::max(bySize, *reserve) : bySize;
}

int WgoPartPool::TrimIdleToSize(const std::string& key, int keep) {
    List<Ref<WgoPart>>* stack = pools.Find(key);
    int destroyed = 0;
    // A negative keep is treated as 0.
    while (stack && stack->Count() > std::max(keep, 0)) {
        const Ref<WgoPart> part = stack->TakeLast();
        // Destroyed at once and not at the end of the frame, so the idle copies are gone when a
        // caller goes on to unload their template.
        if (part) DestroyNow(part->GetSceneObject());
        ++destroyed;
    }
    return destroyed;
}

int WgoPartPool::TrimPaths(const List<std::string>& paths, ScenePoolTrimPolicy policy) {
    const Ref<WgoPartPool> pool = Registered();
    return pool ? pool->TrimPathsOfPool(paths, policy) : 0;
}

int WgoPartPool::SweepIdle(float idleSeconds, int maxKeys) {
    // Gives 0 until InitAsync has set liveInstance, and again after OnDestroy has cleared it.
    return liveInstance ? Ref<WgoPartPool>(liveInstance)->SweepIdlePaths(idleSeconds, maxKeys) : 0;
}

void WgoPartPool::UnloadTemplate(const std::string& key) {
    if (IsBorrowed(key)) return;
    // Drops the stack without destroying the parts in it, so the callers trim the key to 0 idle
    // copies first.
    pools.Remove(key);
    ForgetHandle(key);
}

Task<> WgoPartPool::InitAsync() {
    GameShutdown::ThrowIfRequested();
    liveInstance = this;
    const CancellationToken token = GameShutdown::Token();
    KeepAcrossScenes(GetSceneObject());
    const Ref<PoolInitialSizesConfig> config = SizesConfig();
    const List<GameResAtom> entries = config ? config->ActiveInitialSizeConfigs().GetList() : List<GameResAtom>{};
    int index = 0;
    int created = 0;
    for (const GameResAtom& entry : entries) {
        token.ThrowIfCancellationRequested();
        const Ref<WgoPart> partTemplate = PartOf(co_await LoadTemplate(entry.type));
        // Shutdown may have been requested during the wait, so the token is looked at again before
        // the pool is changed.
        token.ThrowIfCancellationRequested();
        // Reported before the index moves on: four entries give 0, 0.25, 0.5 and 0.75, and the 1
        // comes after the loop. An empty list never reaches this division.
        Report(static_cast<float>(index) / static_cast<float>(entries.Count()));
        ++index;
        if (!partTemplate) {
            LogMissingPrefab(entry.type);
            continue;
        }
        // Fractions round up, and copies already idle count: a value of 2.5 with 1 idle gives a
        // target of 3 and makes 2.
        const int target = Math::ToInt(std::ceil(entry.value));
        for (int i = IdleCount(entry.type); i < target; ++i) {
            token.ThrowIfCancellationRequested();
            GameShutdown::ThrowIfRequested();
            AddIdleCopy(entry.type, partTemplate);
            ++created;
            co_await BackgroundLoading::YieldIfNeeded(created, YIELD_EVERY);
            token.ThrowIfCancellationRequested();
        }
    }
    Report(1);
}

void WgoPartPool::Clear() {
    // Trimming empties the stacks but leaves the keys, so the map can be walked meanwhile. Parts
    // still held by views are not touched.
    for (const auto& [key, stack] : pools) TrimIdleToSize(key, 0);
    pools.Clear();
    borrowedCounts.Clear();
    lastUse.Clear();
    savePrewarmReservedIdle.Clear();
    // Last, so that the templates stay loaded until the idle copies made from them are destroyed.
    ReleaseAllHandles();
}

void WgoPartPool::OnDestroy() {
    // Another pool may have registered itself since, and its registration must stay.
    if (liveInstance == this) liveInstance = nullptr;
    Clear();
}

}  // namespace hollowmere
