#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/foundation/SGuid.h"

namespace hollowmere {

class WgoData;
class WgoDataScript;

// Runs the flow scripts of world objects, at most one for each.
class WgoDataScriptsManager : public Behaviour {
public:
    // Logs an error when the main scene has none.
    static Ref<WgoDataScriptsManager> Instance();

    static void CreateScript(const Ref<WgoData>& wgoData, std::string scriptName);
    static bool HasScript(const Ref<WgoData>& wgoData);
    // Both log an error for an object without a running script.
    static void FireEvent(const Ref<WgoData>& wgoData, std::string eventName);
    static void DestroyScript(const Ref<WgoData>& wgoData);

    static void DestroyAll();

private:
    REFLECTED(WgoDataScriptsManager);

    OrderedMap<SGuid, Ref<WgoDataScript>> runningScripts;  // by the world object's unique id

    static inline Weak<WgoDataScriptsManager> cachedInstance;
};

}  // namespace hollowmere
