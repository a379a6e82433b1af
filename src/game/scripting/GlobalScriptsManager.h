#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// Runs the scripts that belong to no object.
class GlobalScriptsManager : public Behaviour {
public:
    static void TerminateAllRunningScripts();
};

}  // namespace hollowmere
