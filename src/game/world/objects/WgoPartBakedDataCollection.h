#pragma once

#include "game/foundation/MireSingletonSO.h"
#include "game/world/objects/WgoPartBakedData.h"

namespace hollowmere {

// What the world knows of every part template without loading it.
class WgoPartBakedDataCollection : public MireSingletonSO<WgoPartBakedDataCollection> {
public:
    static constexpr std::string_view DATA_DIRECTORY = "Assets/AddressableAssets/Configurations/WgoPartBakedData";
    static constexpr std::string_view ADDRESSABLE_GROUP = "WgoPartBakedData";
    static constexpr std::string_view ADDRESSABLE_LABEL = "WgoPartBakedData";
    static constexpr std::string_view ADDRESSABLE_ADDRESS_PREFIX = "WgoPartBakedData";

    void LoadCache();
    // An empty record, with a warning, for an unknown id.
    Ref<WgoPartBakedData> Get(std::string_view id);
    // In the cache only; the stored list stays as it is.
    void AddOrUpdate(const Ref<WgoPartBakedData>& record);
    void ClearCache();
    void Clear() { ClearCache(); }
    void OnEnable() override;

private:
    REFLECTED(WgoPartBakedDataCollection);

    List<Ref<WgoPartBakedData>> dataList;
    OrderedMap<std::string, Ref<WgoPartBakedData>> cachedData;
    bool isCacheLoaded = false;
};

}  // namespace hollowmere
