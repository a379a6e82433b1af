#pragma once

#include "engine/tasks/Task.h"
#include "game/Prelude.h"

namespace engine {
class FlowGraph;
}

namespace hollowmere {

enum class FlowScriptAssetLoadPolicyType { OnDemand = 0, Cached = 1 };

// How the scripts' graphs are loaded: one at a time when a host asks, or all of them while the game starts.
namespace FlowScriptAssetLoadPolicy {

inline FlowScriptAssetLoadPolicyType Current = FlowScriptAssetLoadPolicyType::OnDemand;

bool UsesBackgroundPreload();
Task<> PreloadAsync();
float PreloadProgress();
void SetPolicy(FlowScriptAssetLoadPolicyType policy);

// The path has no extension. None, with an error logged, when there is no such graph.
Ref<FlowGraph> Load(std::string graphPath);
Ref<FlowGraph> LoadOnDemand(std::string graphPath);
// Gives back what `Load` handed out.
void ReleaseGraph(const Ref<FlowGraph>& graph);

}  // namespace FlowScriptAssetLoadPolicy

}  // namespace hollowmere
