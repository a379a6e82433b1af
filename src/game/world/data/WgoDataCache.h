#pragma once

#include "game/foundation/SGuid.h"

namespace hollowmere {

class WgoData;
class WsoData;

// A lookup hands out the cache's own list, which follows the world until its last entry leaves.
using WgoDataList = SharedList<Ref<WgoData>>;
using WsoDataList = SharedList<Ref<WsoData>>;

// The index of all objects and structures of a world. A record's id, tag and group must not change while it is here.
class WgoDataCache : public Object {
public:
    // In the order of adding. A key goes with its last record, so no list is empty.
    template <class Record>
    using ListsByKey = OrderedMap<std::string, Ref<SharedList<Ref<Record>>>>;

    OrderedMap<SGuid, Ref<WgoData>> wgoDataByUidCache;
    ListsByKey<WgoData> wgoDataByIdsCache;
    ListsByKey<WgoData> wgoDataByCustomTagsCache;
    ListsByKey<WgoData> wgoDataByGroup;
    OrderedMap<SGuid, Ref<WsoData>> wsoDataByUidCache;
    ListsByKey<WsoData> wsoDataByIdCache;
    ListsByKey<WsoData> wsoDataByCustomTagsCache;

    // A record whose unique id is taken is reported and left out.
    void AddWgoDataToCache(const Ref<WgoData>& wgoData);
    void AddWsoDataToCache(const Ref<WsoData>& wsoData);

    // Whether the record was cached.
    bool RemoveWgoDataFromCache(const Ref<WgoData>& wgoData);
    bool RemoveWsoDataFromCache(const Ref<WsoData>& wsoData);

    Ref<WsoData> GetWsoDataFromCache(const SGuid& uniqueId) const;
};

}  // namespace hollowmere
