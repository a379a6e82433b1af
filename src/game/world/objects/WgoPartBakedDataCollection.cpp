/*
 * Serves part records by id from a map that is filled on first use from the stored list and then
 * completed by WgoPartBaker, which measures whatever the list lacks.
 */
#include "game/world/objects/WgoPartBakedDataCollection.h"

#include "engine/reflect/Reflect.h"
#include "game/world/objects/WgoPartBaker.h"

namespace hollowmere {

REFLECT(WgoPartBakedDataCollection, Asset) { FIELD(dataList); }

void WgoPartBakedDataCollection::LoadCache() {
    // The flag is set before the work, so a call made during loading returns at once instead of
    // starting over.
    if (std::exchange(isCacheLoaded, true)) return;

    cachedData.Clear();
    for (const Ref<WgoPartBakedData>& record : dataList) {
        // For a repeated id the last record wins.
        if (record && !record->id.empty()) cachedData.Set(record->id, record);
    }
    // Templates without a stored record are measured now, as an editor would have done.
    for (const Ref<WgoPartBakedData>& record : WgoPartBaker::BakeMissing(cachedData))
        cachedData.Set(record->id, record);
    Log::Message("WgoPartBakedDataCollection loaded [{0}] items", cachedData.Count());
}

Ref<WgoPartBakedData> WgoPartBakedDataCollection::Get(std::string_view id) {
    LoadCache();
    if (const Ref<WgoPartBakedData> record = cachedData.GetOrDefault(id)) return record;

    Log::Warning("No WgoPartBakedData with id:[{}]", id);
    return WgoPartBakedData::Empty();
}

void WgoPartBakedDataCollection::AddOrUpdate(const Ref<WgoPartBakedData>& record) {
    // Loading first matters: a later load would clear the map and lose the added record.
    LoadCache();
    if (!record || record->id.empty()) {
        Log::Warning("Can not add null or empty id WgoPartBakedData.");
        return;
    }
    cachedData.Set(record->id, record);
}

void WgoPartBakedDataCollection::ClearCache() {
    // Records added by AddOrUpdate are lost here.
    cachedData.Clear();
    isCacheLoaded = false;
}

void WgoPartBakedDataCollection::OnEnable() { isCacheLoaded = false; }

}  // namespace hollowmere
