/*
 * Resolves a global script by name or takes a ready graph, then leaves the running to
 * CustomFlowScript. Ending the script also destroys the scene object that carries it.
 */
#include "game/scripting/GlobalFlowScript.h"

#include "engine/graphs/FlowGraph.h"
#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(GlobalFlowScript, CustomFlowScript) {}

bool GlobalFlowScript::Run(const Ref<SceneObject>& hostObject, std::string scriptName,
                           TerminateCallBack finishedCallback, FlowScriptLoadMode loadMode) {
    const Ref<FlowGraph> graph = GetGraph(GLOBAL_SCRIPT_RELATIVE_PATH + scriptName);
    if (!graph) return false;
    CustomFlowScript::Run(hostObject, graph, std::move(scriptName), std::move(finishedCallback), loadMode);
    return true;
}

bool GlobalFlowScript::Run(const Ref<SceneObject>& hostObject, const Ref<FlowGraph>& graph,
                           TerminateCallBack finishedCallback, FlowScriptLoadMode loadMode) {
    // The graph must not be null. Its name becomes the script name, which HasFlowScript compares
    // against.
    CustomFlowScript::Run(hostObject, graph, graph->Name(), std::move(finishedCallback), loadMode);
    return true;
}

void GlobalFlowScript::Terminate(bool invokeOnFinished) {
    // Taken before the base call, because the termination callback can already destroy this
    // component's object through Forget.
    const Ref<SceneObject> hostObject = GetSceneObject();
    CustomFlowScript::Terminate(invokeOnFinished);
    Destroy(hostObject);
}

}  // namespace hollowmere
