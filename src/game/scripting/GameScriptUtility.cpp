/*
 * Gives callers one place to start global scripts and to steer a script on a given scene object.
 * The RunGlobalScript overloads pass on to GlobalScriptsManager, while the others look up the
 * object's CustomFlowScript through HostOf and call it directly.
 */
#include "game/scripting/GameScriptUtility.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/scripting/CustomFlowScript.h"
#include "game/scripting/GlobalScriptsManager.h"

namespace hollowmere::GameScriptUtility {

namespace {

// Null stands for both a missing object and an object without the component, so callers need a
// single check.
Ref<CustomFlowScript> HostOf(const Ref<SceneObject>& hostObject) {
    return hostObject ? hostObject->GetComponent<CustomFlowScript>() : nullptr;
}

}  // namespace

void RunGlobalScript(std::string scriptName, Callback<> callback) {
    GlobalScriptsManager::RunFlowScript(std::move(scriptName), std::move(callback),
                                        FlowScriptLoadMode::DeserializeOnInit);
}

void RunGlobalScript(const Ref<FlowGraph>& graph, Callback<> callback) {
    GlobalScriptsManager::RunFlowScript(graph, std::move(callback), FlowScriptLoadMode::DeserializeOnInit);
}

void FireEvent(const Ref<SceneObject>& hostObject, std::string eventName) {
    const Ref<CustomFlowScript> host = HostOf(hostObject);
    if (!host) {
        // The object itself may be null here, so its name is read only after a check.
        Log::Error("Not found flow script component in game object: {0}, event name: {1}",
                   hostObject ? hostObject->Name() : std::string("null"), eventName);
        return;
    }
    host->FireEvent(std::move(eventName));
}

void TerminateScript(const Ref<SceneObject>& hostObject) {
    // True asks for the finished callback as well; for a global script, TerminationOf skips that
    // callback on false. Without a script this does nothing, as do pausing and starting.
    if (const Ref<CustomFlowScript> host = HostOf(hostObject)) host->Terminate(true);
}

void PauseScript(const Ref<SceneObject>& hostObject) {
    if (const Ref<CustomFlowScript> host = HostOf(hostObject)) host->PauseBehaviour();
}

void StartScriptOnObject(const Ref<SceneObject>& hostObject) {
    if (const Ref<CustomFlowScript> host = HostOf(hostObject)) host->StartBehaviour();
}

}  // namespace hollowmere::GameScriptUtility
