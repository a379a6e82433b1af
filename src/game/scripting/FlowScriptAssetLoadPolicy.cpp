/*
 * Routes the loading and release of graphs by the current policy. On demand, a load blocks until
 * its asset is there and records the handle; when cached, graphs come as copies from the preloaded
 * cache. Each graph handed out is meant to come back through ReleaseGraph, which picks its branch
 * by the policy in force at that call.
 */
#include "game/scripting/FlowScriptAssetLoadPolicy.h"

#include "engine/assets/Assets.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/graphs/FlowGraph.h"
#include "engine/reflect/Reflect.h"
#include "game/scripting/FlowScriptAssetCache.h"

namespace hollowmere {

REFLECT_ENUM(FlowScriptAssetLoadPolicyType);

namespace {

constexpr char GRAPH_EXTENSION[] = ".asset";

// One entry per load on demand, so that each release gives back exactly one of them.
struct OnDemandLoad {
    // Weak, so the record itself does not keep the graph alive.
    Weak<FlowGraph> graph;
    AssetHandle handle;
};

List<OnDemandLoad>& OnDemandLoads() {
    static List<OnDemandLoad> loads;
    return loads;
}

}  // namespace

namespace FlowScriptAssetLoadPolicy {

bool UsesBackgroundPreload() { return Current == FlowScriptAssetLoadPolicyType::Cached; }

Task<> PreloadAsync() {
    if (Current == FlowScriptAssetLoadPolicyType::Cached) co_await FlowScriptAssetCache::LoadAllAsync();
}

float PreloadProgress() { return FlowScriptAssetCache::LocalProgress(); }

void SetPolicy(FlowScriptAssetLoadPolicyType policy) {
    if (policy == Current) return;
    // Leaving the cached policy drops the masters. Entering it loads nothing by itself:
    // PreloadAsync has to run before Load can find graphs.
    if (Current == FlowScriptAssetLoadPolicyType::Cached) FlowScriptAssetCache::ReleaseAll();
    Current = policy;
    Log::Message("Flow script asset load policy set to [{0}]", policy);
}

Ref<FlowGraph> Load(std::string graphPath) {
    if (Current == FlowScriptAssetLoadPolicyType::Cached) return FlowScriptAssetCache::Get(std::move(graphPath));
    return LoadOnDemand(std::move(graphPath));
}

Ref<FlowGraph> LoadOnDemand(std::string graphPath) {
    const std::string address = graphPath + GRAPH_EXTENSION;
    try {
        const AssetHandle handle = Assets::LoadAsync<FlowGraph>(address);
        // Blocks the caller, so that the graph can be returned from this same call.
        handle.WaitForCompletion();
        if (const Ref<FlowGraph> graph = handle.Succeeded() ? handle.Result<FlowGraph>() : nullptr) {
            OnDemandLoads().Add({graph, handle});
            return graph;
        }
        // A failed load gets no entry in the list, so its handle is given back at once.
        handle.Release();
    } catch (...) {
        Log::CurrentException();
        return nullptr;
    }
    Log::Error("Not found flow graph: {0}", address);
    return nullptr;
}

void ReleaseGraph(const Ref<FlowGraph>& graph) {
    if (!graph) return;
    if (Current == FlowScriptAssetLoadPolicyType::Cached) {
        // Only a host's own copy is destroyed; a master stays for later requests.
        if (!FlowScriptAssetCache::IsCached(graph)) Destroy(graph);
        return;
    }
    List<OnDemandLoad>& loads = OnDemandLoads();
    // Loading one graph twice makes two entries, and each release takes the first match. A graph
    // without an entry is ignored.
    const int index = loads.FindIndex([&](const OnDemandLoad& load) { return load.graph == graph; });
    if (index >= 0) loads.TakeAt(index).handle.Release();
}

}  // namespace FlowScriptAssetLoadPolicy

}  // namespace hollowmere
