#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// Whether point lights are real or faked through the light texture, and which shadows local lights may cast.
namespace SwitchLightPolicy {

inline Event<> OnLocalLightShadowPolicyChanged;

bool UseLightRT();
void NotifyLocalLightShadowPolicyChanged();
void ApplyLightRTPolicy();

}  // namespace SwitchLightPolicy

}  // namespace hollowmere
