#pragma once

#include "game/scripting/CustomFlowScript.h"

namespace hollowmere {

// Runs one global script on a host object of its own, which goes with it.
class GlobalFlowScript : public CustomFlowScript {
public:
    static constexpr char GLOBAL_SCRIPT_RELATIVE_PATH[] = "VisualScripts/GlobalScripts/";

    using CustomFlowScript::Run;
    // Loads the script by name; false when it cannot be loaded.
    bool Run(const Ref<SceneObject>& hostObject, std::string scriptName, TerminateCallBack finishedCallback,
             FlowScriptLoadMode loadMode = FlowScriptLoadMode::DeserializeOnInit);
    // Runs a graph that a scene object refers to, under the graph's name.
    bool Run(const Ref<SceneObject>& hostObject, const Ref<FlowGraph>& graph, TerminateCallBack finishedCallback,
             FlowScriptLoadMode loadMode = FlowScriptLoadMode::DeserializeOnInit);

    void Terminate(bool invokeOnFinished) override;

private:
    REFLECTED(GlobalFlowScript);
};

}  // namespace hollowmere
