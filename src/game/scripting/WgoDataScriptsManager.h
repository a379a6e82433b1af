#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class WgoData;

// Runs the flow scripts of world objects, at most one for each.
class WgoDataScriptsManager {
public:
    static void CreateScript(const Ref<WgoData>& wgoData, std::string scriptName);
    static bool HasScript(const Ref<WgoData>& wgoData);
    // Both log an error for an object without a running script.
    static void FireEvent(const Ref<WgoData>& wgoData, std::string eventName);
    static void DestroyScript(const Ref<WgoData>& wgoData);

    static void DestroyAll();
};

}  // namespace hollowmere
