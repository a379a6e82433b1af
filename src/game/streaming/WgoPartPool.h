#pragma once

#include "engine/tasks/Task.h"
#include "game/foundation/MireSingleton.h"

namespace hollowmere {

class Wgo;
class WgoData;
class WgoPart;

// The parts of world object views.
class WgoPartPool : public MireSingleton<WgoPartPool> {
public:
    static constexpr std::string_view ADDRESSABLE_KEY_PREFIX = "Assets/AddressableAssets/WGOs/";

    // None for an empty id.
    static std::string GetAddressableKey(std::string_view partAssetId);
    static void CollectAddressableKeysForWgoData(const Ref<WgoData>& wgoData, OrderedSet<std::string>& paths);
    // A part bound to the view, or none when its template cannot be loaded.
    Ref<WgoPart> GetSync(std::string addressableKey, Ref<Wgo> wgo);
    Task<Ref<WgoPart>> GetAsync(std::string addressableKey, Ref<Wgo> wgo);
    void Release(std::string addressableKey, Ref<WgoPart> wgoPart);
    Task<> InitAsync();
    float LocalProgress() const;
};

}  // namespace hollowmere
