#pragma once

#include "game/Prelude.h"

namespace engine {
class FlowGraph;
class SceneObject;
}  // namespace engine

namespace hollowmere {

// The colours of the scripts' own log lines: a script starting, a script that could not start, and an event or a zone
// passage that a script hears of.
inline constexpr Color SCRIPT_STARTED_COLOR{0.4f, 0.9f, 0.4f};
inline constexpr Color SCRIPT_FAILED_COLOR{1.0f, 0.35f, 0.3f};
inline constexpr Color SCRIPT_EVENT_COLOR{0.4f, 0.8f, 1.0f};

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
