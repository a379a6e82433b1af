#include "game/environment/EnvironmentEngine.h"

namespace hollowmere {

Ref<EnvironmentEngine> EnvironmentEngine::Instance() {
    PENDING();
    return {};
}

TimeOfDayType EnvironmentEngine::GetTimeOfDayType() const {
    PENDING();
    return {};
}

void EnvironmentEngine::PushOverrodeAmbientSound(const Ref<Object>&, std::string, bool) { PENDING(); }

void EnvironmentEngine::ClearOverrodeAmbientSound(const Ref<Object>&, bool) { PENDING(); }

}  // namespace hollowmere
