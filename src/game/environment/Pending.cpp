#include "engine/reflect/Reflect.h"
#include "game/environment/EnvironmentData.h"
#include "game/environment/EnvironmentEngine.h"

namespace hollowmere {

REFLECT(EnvironmentData, Object) { FIELD(day); }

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
