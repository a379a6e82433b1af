/*
 * Starts global scripts and keeps the list of those running. Each start creates a host object,
 * lists it and runs the script with a callback from TerminationOf; when the script ends, that
 * callback tells the caller and then has Forget drop the host. A script that fails to load never
 * gets that far, so RunFlowScript undoes the listing itself.
 */
#include "game/scripting/GlobalScriptsManager.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/graphs/FlowGraph.h"
#include "engine/reflect/Reflect.h"
#include "game/foundation/D.h"
#include "game/foundation/MireSingleton.h"
#include "game/scripting/GameScriptUtility.h"
#include "game/scripting/GlobalFlowScript.h"

namespace hollowmere {

REFLECT(GlobalScriptsManager, Behaviour) {}

Ref<GlobalScriptsManager> GlobalScriptsManager::Instance() {
    // The cache is weak, so once the manager is gone the next call searches the scenes again
    // instead of returning a dead one.
    if (!cachedInstance) {
        cachedInstance = singletons::FindInScenes<GlobalScriptsManager>();
    }
    if (!cachedInstance) Log::Error("Cannot find instance {0} On Scene.", "GlobalScriptsManager");
    return cachedInstance;
}

Ref<GlobalFlowScript> GlobalScriptsManager::RunFlowScript(std::string scriptName, Callback<> finishedCallback,
                                                          FlowScriptLoadMode loadMode) {
    const Ref<GlobalScriptsManager> manager = Instance();
    if (!manager) return nullptr;
    D::LogColor(Format("Running global script [{0}] ({1})", scriptName, loadMode), SCRIPT_STARTED_COLOR, manager);

    // CreateHost lists the host before the script runs, so code that runs during the start already
    // finds it in the list.
    const Ref<GlobalFlowScript> host = manager->CreateHost(scriptName);
    const Ref<SceneObject> hostObject = host->GetSceneObject();
    // The name is copied, not moved, because the failure message below still needs it.
    if (host->Run(hostObject, scriptName, manager->TerminationOf(host, std::move(finishedCallback)), loadMode)) {
        return host;
    }
    D::LogColor(Format("Running global script [{0}] was failed. Terminating.", scriptName), SCRIPT_FAILED_COLOR,
                manager);
    // No termination callback runs on this path, so both the list entry and the object must be
    // removed by hand.
    manager->runningScripts.Remove(host);
    Destroy(hostObject);
    return nullptr;
}

void GlobalScriptsManager::RunFlowScript(const Ref<FlowGraph>& graph, Callback<> finishedCallback,
                                         FlowScriptLoadMode loadMode) {
    const Ref<GlobalScriptsManager> manager = Instance();
    if (!manager || !graph) return;
    D::LogColor(Format("Running flow script [{0}] ({1})", graph->Name(), loadMode), SCRIPT_STARTED_COLOR, manager);

    const Ref<GlobalFlowScript> host = manager->CreateHost(graph->Name());
    // The result is not checked: with a graph in hand there is nothing to load, and this overload
    // returns true.
    host->Run(host->GetSceneObject(), graph, manager->TerminationOf(host, std::move(finishedCallback)), loadMode);
}

void GlobalScriptsManager::FireEvent(std::string scriptName, std::string eventName, Callback<> finishedCallback) {
    const Ref<GlobalFlowScript> host =
        RunFlowScript(std::move(scriptName), std::move(finishedCallback), FlowScriptLoadMode::DeserializeOnInit);
    // When the script cannot be loaded there is no host, and the event is dropped.
    if (host) host->FireEvent(std::move(eventName));
}

bool GlobalScriptsManager::HasFlowScript(std::string_view scriptName) {
    const Ref<GlobalScriptsManager> manager = Instance();
    if (!manager) return false;
    // Graphs started directly count too, under the graph's own name.
    return manager->runningScripts.Any(
        [&](const Ref<GlobalFlowScript>& host) { return host->ScriptName() == scriptName; });
}

void GlobalScriptsManager::TerminateAllRunningScripts() {
    const Ref<GlobalScriptsManager> manager = Instance();
    if (!manager) return;
    // Scripts that the callbacks start during this pass are left running.
    const int count = manager->runningScripts.Count();
    // Relies on each Terminate taking the first host off the list through Forget. With three
    // running and a fourth started by a callback, three passes end the first three and leave the
    // fourth. The check for an empty list covers callbacks that end other scripts themselves.
    for (int i = 0; i < count && !manager->runningScripts.IsEmpty(); ++i) {
        manager->runningScripts.First()->Terminate(true);
    }
}

Ref<GlobalFlowScript> GlobalScriptsManager::CreateHost(const std::string& scriptName) {
    const Ref<SceneObject> hostObject =
        New<SceneObject>(GLOBAL_FLOW_SCRIPT_OBJECT_PREFIX + scriptName, GetSceneObject()->GetTransform());
    const Ref<GlobalFlowScript> host = hostObject->AddComponent<GlobalFlowScript>();
    runningScripts.Add(host);
    return host;
}

TerminateCallBack GlobalScriptsManager::TerminationOf(const Ref<GlobalFlowScript>& host, Callback<> finishedCallback) {
    // The callback is handed to the host, so a strong reference in it would make the host keep
    // itself alive.
    const Weak<GlobalFlowScript> weakHost = host;
    return {this, [this, weakHost, finishedCallback](bool invokeOnFinished) {
                // The caller is told first, so during its callback HasFlowScript still finds the
                // script. With false the caller hears nothing, but the host is forgotten all the
                // same.
                if (invokeOnFinished && finishedCallback) finishedCallback();
                Forget(weakHost);
            }};
}

void GlobalScriptsManager::Forget(const Weak<GlobalFlowScript>& host) {
    runningScripts.RemoveAll([&](const Ref<GlobalFlowScript>& running) { return running == host; });
    // The weak reference is empty if the host has gone in the meantime; then there is no object
    // left to destroy.
    if (host) Destroy(host->GetSceneObject());
}

}  // namespace hollowmere
