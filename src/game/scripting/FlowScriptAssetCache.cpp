/*
 * Loads the flow graphs under two script folders as masters and hands out deep clones of them. The
 * preload collects the matching addresses and loads them one after another, yielding on the way;
 * Get only looks up what is there and does not load. The map, the set of masters and the handle
 * list are filled together by LoadIntoCache and emptied together by ReleaseAll.
 */
#include "game/scripting/FlowScriptAssetCache.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/graphs/FlowGraph.h"
#include "engine/reflect/Cloner.h"
#include "engine/reflect/Reflect.h"
#include "game/gameflow/GameShutdown.h"
#include "game/scripting/GlobalFlowScript.h"
#include "game/scripting/WgoDataScript.h"
#include "game/streaming/pools/BackgroundLoading.h"

namespace hollowmere {

REFLECT(FlowScriptAssetCache, Behaviour) {}

namespace {

constexpr std::string_view GRAPH_EXTENSION = ".asset";

// The catalog spells addresses without the extension that the script hosts give them.
std::string FullAddress(std::string address) {
    // Both "a" and "a.asset" end up as "a.asset", so either spelling reaches the same map key.
    if (!address.ends_with(GRAPH_EXTENSION)) address += GRAPH_EXTENSION;
    return address;
}

}  // namespace

List<std::string> FlowScriptAssetCache::PreloadPathPrefixes() {
    return {GlobalFlowScript::GLOBAL_SCRIPT_RELATIVE_PATH, WgoDataScript::WGO_DATA_SCRIPTS_RELATIVE_PATH};
}

bool FlowScriptAssetCache::IsLoaded() { return Instance()->isLoaded; }

float FlowScriptAssetCache::LocalProgress() { return Instance()->localProgress; }

int FlowScriptAssetCache::LoadedCount() { return Instance()->graphsByAssetPath.Count(); }

Task<> FlowScriptAssetCache::LoadAllAsync() { return Instance()->Preload(); }

Ref<FlowGraph> FlowScriptAssetCache::Get(std::string graphPath) {
    const std::string address = FullAddress(std::move(graphPath));
    const Ref<FlowGraph> master = Instance()->graphsByAssetPath.GetOrDefault(address);
    if (!master) {
        Log::Error("Flow script asset is not preloaded in cache: {0}", address);
        return nullptr;
    }
    // Hosts work on a clone, so running or destroying it leaves the master intact for the next
    // request. The name is set explicitly because scripts are looked up by graph name.
    const Ref<FlowGraph> copy = DeepClone(master);
    copy->SetName(master->Name());
    return copy;
}

Task<> FlowScriptAssetCache::EnsureLoaded(std::string graphPath) {
    const Ref<FlowScriptAssetCache> cache = Instance();
    const std::string address = FullAddress(std::move(graphPath));
    // A failed load leaves the address absent without an error here; a later Get reports it.
    if (!cache->graphsByAssetPath.Contains(address)) co_await cache->LoadIntoCache(address);
}

bool FlowScriptAssetCache::IsCached(const Ref<FlowGraph>& graph) {
    // The set holds masters only. A copy from Get counts as not cached, which is how the load
    // policy knows that it may destroy it.
    return graph && Instance()->cachedGraphs.Contains(graph);
}

void FlowScriptAssetCache::ReleaseAll() {
    const Ref<FlowScriptAssetCache> cache = Instance();
    for (const AssetHandle& handle : cache->handles) {
        if (handle.IsValid()) handle.Release();
    }
    cache->handles.Clear();
    cache->graphsByAssetPath.Clear();
    cache->cachedGraphs.Clear();
    // With the flag and progress reset, a later LoadAllAsync goes through the whole list again.
    cache->isLoaded = false;
    cache->localProgress = 0;
}

List<std::string> FlowScriptAssetCache::CollectAddresses() {
    const List<std::string> prefixes = PreloadPathPrefixes();
    List<std::string> addresses;
    for (const AssetLocation& location : Assets::AllLocations()) {
        const bool inScriptFolder =
            prefixes.Any([&](const std::string& prefix) { return location.address.starts_with(prefix); });
        // Completing the address before the duplicate check merges entries that differ only in the
        // extension.
        if (inScriptFolder) addresses.AddUnique(FullAddress(location.address));
    }
    return addresses;
}

Task<> FlowScriptAssetCache::Preload() {
    if (isLoaded) co_return;
    GameShutdown::ThrowIfRequested();
    KeepAcrossScenes(GetSceneObject());

    const List<std::string> addresses = CollectAddresses();
    for (int i = 0; i < addresses.Count(); ++i) {
        GameShutdown::ThrowIfRequested();
        // Graphs already brought in by EnsureLoaded are not loaded again but still count as
        // progress: the third of twelve addresses gives 0.25.
        if (!graphsByAssetPath.Contains(addresses[i])) co_await LoadIntoCache(addresses[i]);
        localProgress = static_cast<float>(i + 1) / static_cast<float>(addresses.Count());
        co_await BackgroundLoading::YieldIfNeeded(i + 1, YIELD_EVERY);
    }
    // This marks the pass as finished, not each graph as loaded; failed addresses are simply
    // missing from the cache.
    isLoaded = true;
    localProgress = 1;
    if (!addresses.IsEmpty()) {
        Log::Message("FlowScriptAssetCache loaded {0}/{1} flow script assets.", cachedGraphs.Count(),
                     addresses.Count());
    }
}

Task<> FlowScriptAssetCache::LoadIntoCache(std::string address) {
    const AssetHandle handle = Assets::LoadAsync<FlowGraph>(address);
    co_await handle.WhenDone();
    // Shutdown may have been requested during the wait. The handle is not in the list yet, so
    // ReleaseAll would not find it, and it must be released before the throw.
    if (GameShutdown::IsRequested()) {
        handle.Release();
        GameShutdown::ThrowIfRequested();
    }
    const Ref<FlowGraph> graph = handle.Succeeded() ? handle.Result<FlowGraph>() : nullptr;
    if (!graph) {
        handle.Release();
        co_return;
    }
    handles.Add(handle);
    graphsByAssetPath.Set(address, graph);
    cachedGraphs.Add(graph);
}

}  // namespace hollowmere
