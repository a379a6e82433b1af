#pragma once

#include "engine/assets/AssetHandle.h"
#include "engine/core/OrderedSet.h"
#include "game/foundation/MireSingleton.h"

namespace engine {
class FlowGraph;
}

namespace hollowmere {

// Every script graph of the two script folders, loaded once while the game starts. Hosts get copies.
class FlowScriptAssetCache : public MireSingleton<FlowScriptAssetCache> {
public:
    static constexpr int YIELD_EVERY = 5;  // addresses between two paused frames of the preload

    static List<std::string> PreloadPathPrefixes();

    static bool IsLoaded();
    static float LocalProgress();
    static int LoadedCount();

    static Task<> LoadAllAsync();
    // A copy of the cached graph of the path (without extension); none, with an error, when it is not cached.
    static Ref<FlowGraph> Get(std::string graphPath);
    static Task<> EnsureLoaded(std::string graphPath);
    static bool IsCached(const Ref<FlowGraph>& graph);
    static void ReleaseAll();

private:
    REFLECTED(FlowScriptAssetCache);

    Task<> Preload();
    Task<> LoadIntoCache(std::string address);
    static List<std::string> CollectAddresses();

    OrderedMap<std::string, Ref<FlowGraph>> graphsByAssetPath;  // by full address, with its extension
    OrderedSet<Ref<FlowGraph>> cachedGraphs;
    List<AssetHandle> handles;
    bool isLoaded = false;
    float localProgress = 0;  // 0 to 1
};

}  // namespace hollowmere
