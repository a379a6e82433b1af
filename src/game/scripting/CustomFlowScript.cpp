/*
 * Hosts one flow graph on a scene object. Run adds a runner and a variable store to the host
 * object, wires them to the graph and keeps weak references to both, which the event, pause and
 * start calls then go through. A graph obtained through GetGraph belongs to this host and is given
 * back when it is replaced or at termination; one passed to Run or Reattach is not recorded for
 * release. Terminate stops the runner, reports to the starter and destroys the components.
 */
#include "game/scripting/CustomFlowScript.h"

#include "engine/assets/Assets.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/graphs/FlowGraph.h"
#include "engine/graphs/FlowRunner.h"
#include "engine/reflect/Reflect.h"
#include "game/foundation/D.h"
#include "game/scripting/FlowScriptAssetLoadPolicy.h"
#include "game/scripting/GameScriptUtility.h"

namespace hollowmere {

REFLECT_ENUM(FlowScriptLoadMode);

REFLECT(CustomFlowScript, Behaviour) {}

namespace {

constexpr std::string_view VOICE_OVER_PREFIX = "VoiceOvers/";

std::string WithoutVoiceOverPrefix(std::string address) {
    // The search restarts from the front after each erase, so repeated prefixes go too:
    // "VoiceOvers/a/VoiceOvers/b" becomes "a/b".
    for (size_t found = address.find(VOICE_OVER_PREFIX); found != std::string::npos;
         found = address.find(VOICE_OVER_PREFIX)) {
        address.erase(found, VOICE_OVER_PREFIX.size());
    }
    return address;
}

// A missing voice-over is worth a warning, not an error: the line is still shown, only unspoken.
void ReportFailedLoad(std::string address, std::string) {
    // Failures at other addresses are passed over without a message from this handler.
    if (address.starts_with(VOICE_OVER_PREFIX)) {
        Log::Warning("Failed to load VoiceOver: {0}", WithoutVoiceOverPrefix(address));
    }
}

}  // namespace

void CustomFlowScript::OnCreate() { InstallAssetErrorHandler(); }

void CustomFlowScript::InstallAssetErrorHandler() {
    // The flag is static and shared by the hosts: the first one created adds the handler and later
    // ones return here, so a failed load is not reported once per host.
    if (std::exchange(wasCustomExceptionHandlerRegistered, true)) return;
    Assets::OnLoadFailed.Add({Unowned, &ReportFailedLoad});
}

void CustomFlowScript::Run(const Ref<SceneObject>& hostObject, const Ref<FlowGraph>& graph, std::string name,
                           TerminateCallBack finishedCallback, FlowScriptLoadMode loadMode) {
    scriptName = std::move(name);
    OnFinished = std::move(finishedCallback);

    const Ref<FlowRunner> runner = hostObject->AddComponent<FlowRunner>();
    const Ref<VariableStore> variables = hostObject->AddComponent<VariableStore>();
    flowScriptController = runner;
    blackboard = variables;
    runner->SetVariables(variables);
    runner->SetGraph(graph);

    // Variables and graph are already set, so initialization and start both find them. A host that
    // is inactive now is not started here; StartBehaviour can do it later.
    if (loadMode == FlowScriptLoadMode::DeserializeOnInit) runner->Initialize();
    if (hostObject->IsActiveInHierarchy()) runner->Start();
}

Ref<FlowGraph> CustomFlowScript::GetGraph(std::string graphPath) {
    // The old graph goes back even if the same path is asked for again, and a failed load leaves
    // the member null.
    if (flowGraph) FlowScriptAssetLoadPolicy::ReleaseGraph(std::exchange(flowGraph, nullptr));
    flowGraph = FlowScriptAssetLoadPolicy::Load(std::move(graphPath));
    return flowGraph;
}

void CustomFlowScript::FireEvent(std::string eventName) {
    // Logged before the send, which moves the name away.
    D::LogColor(Format("FireEvent [{0}] at [{1}]", eventName, GetSceneObject()->Name()), SCRIPT_EVENT_COLOR, this);
    if (flowScriptController) flowScriptController->SendEvent(std::move(eventName));
}

void CustomFlowScript::PauseBehaviour() {
    if (flowScriptController) flowScriptController->Pause();
}

void CustomFlowScript::StartBehaviour() {
    if (flowScriptController) flowScriptController->Start();
}

void CustomFlowScript::Reattach(const Ref<FlowGraph>& graph, std::string name) {
    // The name changes even when the runner is gone; the rest is then skipped.
    scriptName = std::move(name);
    if (!flowScriptController) return;
    flowScriptController->SwitchGraph(graph);
    // The old store is dropped, so values set under the previous graph do not reach the new one.
    if (blackboard) Destroy(Ref<VariableStore>(blackboard));
    const Ref<VariableStore> variables = GetSceneObject()->AddComponent<VariableStore>();
    blackboard = variables;
    flowScriptController->SetVariables(variables);
}

void CustomFlowScript::Terminate(bool invokeOnFinished) {
    if (flowGraph) FlowScriptAssetLoadPolicy::ReleaseGraph(std::exchange(flowGraph, nullptr));
    if (flowScriptController) flowScriptController->Stop();
    // Taken first, so that a second termination from inside the callback calls nobody.
    const TerminateCallBack finished = std::exchange(OnFinished, {});
    if (finished) finished(invokeOnFinished);

    // Checked again after the callback, because weak references may have emptied in the meantime.
    if (flowScriptController) Destroy(Ref<FlowRunner>(flowScriptController));
    if (blackboard) Destroy(Ref<VariableStore>(blackboard));
    Destroy(Ref<CustomFlowScript>(this));
}

}  // namespace hollowmere
