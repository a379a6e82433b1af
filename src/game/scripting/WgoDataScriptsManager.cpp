/*
 * Keeps a map from a world object's unique id to the host that runs its script. CreateScript
 * builds a host object below the manager and enters it once the script runs; FireEvent and
 * HasScript look it up there. An entry leaves the map only through DestroyScript or DestroyAll,
 * not when a script ends by itself, since the script is run without a finished callback.
 */
#include "game/scripting/WgoDataScriptsManager.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "game/foundation/D.h"
#include "game/foundation/MireSingleton.h"
#include "game/scripting/GameScriptUtility.h"
#include "game/scripting/WgoDataScript.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {

REFLECT(WgoDataScriptsManager, Behaviour) {}

namespace {

// The scene object is fetched before Terminate so that it can still be destroyed afterwards.
// WgoDataScript adds no Terminate of its own that would do so, unlike GlobalFlowScript.
void EndHost(const Ref<WgoDataScript>& host) {
    const Ref<SceneObject> hostObject = host->GetSceneObject();
    host->Terminate(false);
    Destroy(hostObject);
}

}  // namespace

Ref<WgoDataScriptsManager> WgoDataScriptsManager::Instance() {
    // Held weakly, so a manager that went away with its scene is looked up anew.
    if (!cachedInstance) {
        cachedInstance = singletons::FindInScenes<WgoDataScriptsManager>();
    }
    if (!cachedInstance) Log::Error("Cannot find instance {0} On Scene.", "WgoDataScriptsManager");
    return cachedInstance;
}

void WgoDataScriptsManager::CreateScript(const Ref<WgoData>& wgoData, std::string scriptName) {
    // Logged before the checks, so the line also appears when the object already has a script and
    // nothing is started. The world object must not be null.
    D::LogColor(Format("Running script: [{0}] on WgoData: [{1}].", scriptName, wgoData->id), SCRIPT_STARTED_COLOR,
                wgoData);
    const Ref<WgoDataScriptsManager> manager = Instance();
    // A second request for the same object keeps the running script, even if it names another one.
    if (!manager || manager->runningScripts.Contains(wgoData->UniqueId())) return;

    const Ref<SceneObject> hostObject = New<SceneObject>(wgoData->id, manager->GetSceneObject()->GetTransform());
    const Ref<WgoDataScript> host = hostObject->AddComponent<WgoDataScript>();
    if (host->Run(wgoData, hostObject, scriptName)) {
        // Entered only after a successful start, so the failure path below has just the host
        // object to destroy. Until Run returns, HasScript answers false for this object.
        manager->runningScripts.Set(wgoData->UniqueId(), host);
        return;
    }
    D::LogColor(Format("Running script: [{0}] on WgoData: [{1}] was failed. Terminating.", scriptName, wgoData->id),
                SCRIPT_FAILED_COLOR, wgoData);
    Destroy(hostObject);
}

bool WgoDataScriptsManager::HasScript(const Ref<WgoData>& wgoData) {
    const Ref<WgoDataScriptsManager> manager = Instance();
    return manager && manager->runningScripts.Contains(wgoData->UniqueId());
}

void WgoDataScriptsManager::FireEvent(const Ref<WgoData>& wgoData, std::string eventName) {
    const Ref<WgoDataScriptsManager> manager = Instance();
    // A missing manager and a missing entry both end up as null, and so in the same error.
    const Ref<WgoDataScript> host = manager ? manager->runningScripts.GetOrDefault(wgoData->UniqueId()) : nullptr;
    if (!host) {
        Log::Error("[WgoDataScriptsManager]: cannot find active script for wgo data [{0}].", wgoData->id);
        return;
    }
    host->FireEvent(std::move(eventName));
}

void WgoDataScriptsManager::DestroyScript(const Ref<WgoData>& wgoData) {
    const Ref<WgoDataScriptsManager> manager = Instance();
    if (!manager || !manager->runningScripts.Contains(wgoData->UniqueId())) {
        Log::Error("[WgoDataScriptsManager]: script for wgo data [{0}] has already been destroyed.", wgoData->id);
        return;
    }
    const Ref<WgoDataScript> host = manager->runningScripts[wgoData->UniqueId()];
    // Removed before the host is ended, so code that runs during Terminate no longer finds this
    // script.
    manager->runningScripts.Remove(wgoData->UniqueId());
    if (host) EndHost(host);
}

void WgoDataScriptsManager::DestroyAll() {
    const Ref<WgoDataScriptsManager> manager = Instance();
    if (!manager) return;
    // The hosts are copied and the map is cleared first, because ending a script can call back
    // into the manager and change the map during the loop.
    const List<Ref<WgoDataScript>> hosts = manager->runningScripts.Values();
    manager->runningScripts.Clear();
    for (const Ref<WgoDataScript>& host : hosts) {
        if (host) EndHost(host);
    }
}

}  // namespace hollowmere
