#include "game/world/objects/WgoPartBakedDataCollection.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(WgoPartBakedDataCollection, Asset) { FIELD(dataList); }

void WgoPartBakedDataCollection::LoadCache() {
    if (std::exchange(isCacheLoaded, true)) return;

    for (const Ref<WgoPartBakedData>& record : dataList) {
        if (record && !record->id.empty()) cachedData.Set(record->id, record);
    }
    Log::Message("WgoPartBakedDataCollection loaded [{0}] items", cachedData.Count());
}

Ref<WgoPartBakedData> WgoPartBakedDataCollection::Get(std::string_view id) {
    LoadCache();
    if (const Ref<WgoPartBakedData> record = cachedData.GetOrDefault(id)) return record;

    Log::Warning("No WgoPartBakedData with id:[{}]", id);
    return New<WgoPartBakedData>();
}

}  // namespace hollowmere
