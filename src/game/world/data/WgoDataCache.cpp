/*
 * Keeps the lookups of a world's objects and structures in step. The map by unique id decides: a
 * record enters the lists by id, tag and group only if its unique id was free, and leaves them
 * only if that id was known. Lists are made on the first record of a key and dropped with the
 * last.
 */
#include "game/world/data/WgoDataCache.h"

#include "game/definitions/WGODef.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WsoData.h"

namespace hollowmere {

namespace {

// Objects are matched by Equals, structures by being the very same instance.
bool IsSameRecord(const Ref<WgoData>& a, const Ref<WgoData>& b) { return a->Equals(b); }
bool IsSameRecord(const Ref<WsoData>& a, const Ref<WsoData>& b) { return a == b; }

// An object without a definition gets an empty group, which AddToListCache skips.
std::string GroupOf(const Ref<WgoData>& wgoData) {
    const Ref<WGODef> definition = wgoData->Definition();
    return definition ? definition->wgoGroup : std::string();
}

template <class Record>
bool TryAddToUidCache(OrderedMap<SGuid, Ref<Record>>& cache, const Ref<Record>& record, std::string_view kind) {
    if (cache.TryAdd(record->UniqueId(), record)) return true;

    // The failed TryAdd proves that the key exists, so this lookup finds the earlier record for
    // the report.
    const Ref<Record> cached = cache[record->UniqueId()];
    Log::Error("{} with [{}] already exists in cache, id: {}, scene: {}, duplicates: {} from scene: {}", kind,
               record->UniqueId(), record->id, record->WorldId(), cached->id, cached->WorldId());
    return false;
}

template <class Record>
void AddToListCache(WgoDataCache::ListsByKey<Record>& cache, const std::string& key, const Ref<Record>& record) {
    if (key.empty()) return;
    // A new key starts with a null list, which the next line fills in.
    auto& list = cache.GetOrAdd(key);
    if (!list) list = New<SharedList<Ref<Record>>>();
    list->Add(record);
}

template <class Record>
void RemoveFromListCache(WgoDataCache::ListsByKey<Record>& cache, const std::string& key, const Ref<Record>& record) {
    // This reference keeps the list alive past the removal of its key. Someone who still holds a
    // list after that sees it empty; a later record under the same key starts another list.
    const auto list = cache.GetOrDefault(key);
    if (!list) return;
    // Searched from the end: a layout is taken down from its last piece, and thousands of pieces share an id.
    const int index = list->FindLastIndex([&](const Ref<Record>& listed) { return IsSameRecord(listed, record); });
    if (index >= 0) list->RemoveAt(index);
    if (list->IsEmpty()) cache.Remove(key);
}

}  // namespace

void WgoDataCache::AddWgoDataToCache(const Ref<WgoData>& wgoData) {
    if (!TryAddToUidCache(wgoDataByUidCache, wgoData, "WgoData")) return;
    AddToListCache(wgoDataByIdsCache, wgoData->id, wgoData);
    AddToListCache(wgoDataByCustomTagsCache, wgoData->CustomTag(), wgoData);
    AddToListCache(wgoDataByGroup, GroupOf(wgoData), wgoData);
}

bool WgoDataCache::RemoveWgoDataFromCache(const Ref<WgoData>& wgoData) {
    // The keys below are read from the record again. Had its tag changed since it was added, the
    // old tag's list would keep it.
    if (!wgoDataByUidCache.Remove(wgoData->UniqueId())) return false;
    RemoveFromListCache(wgoDataByIdsCache, wgoData->id, wgoData);
    RemoveFromListCache(wgoDataByCustomTagsCache, wgoData->CustomTag(), wgoData);
    RemoveFromListCache(wgoDataByGroup, GroupOf(wgoData), wgoData);
    return true;
}

void WgoDataCache::AddWsoDataToCache(const Ref<WsoData>& wsoData) {
    if (!TryAddToUidCache(wsoDataByUidCache, wsoData, "WsoData")) return;
    AddToListCache(wsoDataByIdCache, wsoData->id, wsoData);
    AddToListCache(wsoDataByCustomTagsCache, wsoData->CustomTag(), wsoData);
}

bool WgoDataCache::RemoveWsoDataFromCache(const Ref<WsoData>& wsoData) {
    if (!wsoDataByUidCache.Remove(wsoData->UniqueId())) return false;
    RemoveFromListCache(wsoDataByIdCache, wsoData->id, wsoData);
    RemoveFromListCache(wsoDataByCustomTagsCache, wsoData->CustomTag(), wsoData);
    return true;
}

// Gives null for an empty id as well as for one that is not cached.
Ref<WsoData> WgoDataCache::GetWsoDataFromCache(const SGuid& uniqueId) const {
    if (uniqueId.IsEmpty()) return {};
    return wsoDataByUidCache.GetOrDefault(uniqueId);
}

}  // namespace hollowmere
