#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class FlowGraph;
class FlowRunner;
class VariableStore;
}  // namespace engine

namespace hollowmere {

// How a host prepares its runner.
enum class FlowScriptLoadMode {
    CloneOnStart = 0,       // the runner builds its instance of the graph when it starts
    DeserializeOnInit = 1,  // the instance is built at once, before the start
};

// Called once when a host ends, with whether its starter should hear that the script finished.
using TerminateCallBack = Callback<void(bool invokeOnFinished)>;

// A scene object that runs one flow graph: the base of global and world-object scripts.
class CustomFlowScript : public Behaviour {
public:
    TerminateCallBack OnFinished;

    void Run(const Ref<SceneObject>& hostObject, const Ref<FlowGraph>& graph, std::string scriptName,
             TerminateCallBack finishedCallback, FlowScriptLoadMode loadMode = FlowScriptLoadMode::DeserializeOnInit);
    // Releases the graph loaded before, then loads the address (without its extension) through the load policy.
    Ref<FlowGraph> GetGraph(std::string graphPath);

    void FireEvent(std::string eventName);
    void PauseBehaviour();
    void StartBehaviour();
    // Runs another graph on this host, with fresh variables.
    void Reattach(const Ref<FlowGraph>& graph, std::string scriptName);
    virtual void Terminate(bool invokeOnFinished);

    const std::string& ScriptName() const { return scriptName; }
    Ref<FlowRunner> Runner() const { return flowScriptController; }

protected:
    void OnCreate() override;

private:
    REFLECTED(CustomFlowScript);

    static void InstallAssetErrorHandler();

    Weak<FlowRunner> flowScriptController;
    Weak<VariableStore> blackboard;
    Ref<FlowGraph> flowGraph;  // only a graph that this host loaded itself, so that it can be released
    std::string scriptName;

    static inline bool wasCustomExceptionHandlerRegistered = false;
};

}  // namespace hollowmere
