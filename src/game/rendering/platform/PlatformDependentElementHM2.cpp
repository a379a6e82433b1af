/*
 * Runs the base class's platform check, then lets the light policy veto it, and stores the result
 * in both the scene object and the element.
 */
#include "game/rendering/platform/PlatformDependentElementHM2.h"

#include "engine/reflect/Reflect.h"
#include "game/environment/lights/SwitchLightPolicy.h"

namespace hollowmere {

REFLECT(PlatformDependentElementHM2, MirePlatformDependentElement) {
    FIELD(rtLightInUse);
    FIELD(rtLightNotInUse);
}

bool PlatformDependentElementHM2::Init() {
    const bool allowed = MirePlatformDependentElement::Init();
    // With rtLightInUse false, an element the platform allows still goes dark while UseLightRT()
    // holds.
    const bool active = allowed && (SwitchLightPolicy::UseLightRT() ? rtLightInUse : rtLightNotInUse);
    GetSceneObject()->SetActive(active);
    SetIsActive(active);
    return active;
}

}  // namespace hollowmere
