#pragma once

#include "game/foundation/MireSingletonSO.h"
#include "game/world/objects/WgoPartBakedData.h"

namespace hollowmere {

// What the world knows of every part template without loading it.
class WgoPartBakedDataCollection : public MireSingletonSO<WgoPartBakedDataCollection> {
public:
    void LoadCache();
    // An empty record, with a warning, for an unknown id.
    Ref<WgoPartBakedData> Get(std::string_view id);

private:
    REFLECTED(WgoPartBakedDataCollection);

    List<Ref<WgoPartBakedData>> dataList;
    OrderedMap<std::string, Ref<WgoPartBakedData>> cachedData;
    bool isCacheLoaded = false;
};

}  // namespace hollowmere
