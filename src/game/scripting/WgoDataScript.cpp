/*
 * Loads a world object's script by name and runs it on the given host object, keeping the world
 * object at hand for GetWgoData.
 */
#include "game/scripting/WgoDataScript.h"

#include "engine/graphs/FlowGraph.h"
#include "engine/reflect/Reflect.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {

REFLECT(WgoDataScript, CustomFlowScript) {}

bool WgoDataScript::Run(const Ref<WgoData>& owner, const Ref<SceneObject>& hostObject, std::string scriptName) {
    // Set before the graph runs, so that GetWgoData already answers during the script's first
    // steps.
    wgoData = owner;
    const Ref<FlowGraph> graph = GetGraph(WGO_DATA_SCRIPTS_RELATIVE_PATH + scriptName);
    if (!graph) return false;
    CustomFlowScript::Run(hostObject, graph, std::move(scriptName), {}, FlowScriptLoadMode::DeserializeOnInit);
    return true;
}

}  // namespace hollowmere
