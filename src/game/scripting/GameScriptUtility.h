#pragma once

#include "game/Prelude.h"

namespace engine {
class FlowGraph;
class SceneObject;
}  // namespace engine

namespace hollowmere {

// What nodes and game code use to start, steer and end scripts.
namespace GameScriptUtility {

void RunGlobalScript(std::string scriptName, Callback<> callback = {});
void RunGlobalScript(const Ref<FlowGraph>& graph, Callback<> callback = {});
// Logs an error when the object runs no script.
void FireEvent(const Ref<SceneObject>& hostObject, std::string eventName);
void TerminateScript(const Ref<SceneObject>& hostObject);
void PauseScript(const Ref<SceneObject>& hostObject);
void StartScriptOnObject(const Ref<SceneObject>& hostObject);

}  // namespace GameScriptUtility

}  // namespace hollowmere
