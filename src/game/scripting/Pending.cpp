#include "game/scripting/WgoDataScriptsManager.h"

namespace hollowmere {

void WgoDataScriptsManager::CreateScript(const Ref<WgoData>&, std::string) { PENDING(); }

bool WgoDataScriptsManager::HasScript(const Ref<WgoData>&) {
    PENDING();
    return {};
}

void WgoDataScriptsManager::FireEvent(const Ref<WgoData>&, std::string) { PENDING(); }

void WgoDataScriptsManager::DestroyScript(const Ref<WgoData>&) { PENDING(); }

}  // namespace hollowmere
