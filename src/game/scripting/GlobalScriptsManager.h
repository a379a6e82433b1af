#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// Runs the scripts that belong to no object.
class GlobalScriptsManager : public Behaviour {
public:
    static void TerminateAllRunningScripts();
    static void RunFlowScript(std::string scriptName, Callback<> onFinished = {});
    // Runs the script, then fires the event on it.
    static void FireEvent(std::string scriptName, std::string eventName, Callback<> onFinished = {});
};

}  // namespace hollowmere
