/*
 * Switches the component's object off during creation if the flag for the running platform is set.
 * The choice is made once: clearing the flag later does not bring the object back, since nothing
 * here switches it on.
 */
#include "game/rendering/platform/DisableOnPlatforms.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(DisableOnPlatforms, Behaviour) {
    FIELD(disableOnPC);
    FIELD(disableOnSwitch);
    FIELD(disableOnSwitch2);
    FIELD(disableOnPS4);
    FIELD(disableOnPS5);
    FIELD(disableOnXboxOne);
    FIELD(disableOnXboxSeries);
}

void DisableOnPlatforms::OnCreate() {
    if (IsDisabledOn(GamePlatformResolver::Current())) GetSceneObject()->SetActive(false);
}

bool DisableOnPlatforms::IsDisabledOn(GamePlatform platform) const {
    switch (platform) {
        case GamePlatform::PC: return disableOnPC;
        case GamePlatform::Switch: return disableOnSwitch;
        case GamePlatform::Switch2: return disableOnSwitch2;
        case GamePlatform::PS4: return disableOnPS4;
        case GamePlatform::PS5: return disableOnPS5;
        case GamePlatform::XboxOne: return disableOnXboxOne;
        case GamePlatform::XboxSeries: return disableOnXboxSeries;
    }
    // Reached by a platform value without a case above, for which the object stays on.
    return false;
}

}  // namespace hollowmere
