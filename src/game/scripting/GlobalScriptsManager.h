#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/scripting/CustomFlowScript.h"

namespace hollowmere {

class GlobalFlowScript;

// Starts the scripts that belong to no object, each on a host object of its own below the manager's.
class GlobalScriptsManager : public Behaviour {
public:
    static constexpr char GLOBAL_FLOW_SCRIPT_OBJECT_PREFIX[] = "[g_fs] ";

    // Logs an error when the main scene has none.
    static Ref<GlobalScriptsManager> Instance();

    // None when the script cannot be loaded; the callback is then never called.
    static Ref<GlobalFlowScript> RunFlowScript(std::string scriptName, Callback<> finishedCallback = {},
                                               FlowScriptLoadMode loadMode = FlowScriptLoadMode::DeserializeOnInit);
    static void RunFlowScript(const Ref<FlowGraph>& graph, Callback<> finishedCallback = {},
                              FlowScriptLoadMode loadMode = FlowScriptLoadMode::DeserializeOnInit);
    // Always starts a new instance of the script, and sends it the event.
    static void FireEvent(std::string scriptName, std::string eventName, Callback<> finishedCallback = {});
    static bool HasFlowScript(std::string_view scriptName);
    static void TerminateAllRunningScripts();

    const List<Ref<GlobalFlowScript>>& RunningScripts() const { return runningScripts; }

private:
    REFLECTED(GlobalScriptsManager);

    Ref<GlobalFlowScript> CreateHost(const std::string& scriptName);
    TerminateCallBack TerminationOf(const Ref<GlobalFlowScript>& host, Callback<> finishedCallback);
    void Forget(const Weak<GlobalFlowScript>& host);

    List<Ref<GlobalFlowScript>> runningScripts;  // in start order

    static inline Weak<GlobalScriptsManager> cachedInstance;
};

}  // namespace hollowmere
