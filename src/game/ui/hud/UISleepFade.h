#pragma once

#include "game/ui/framework/windows/UIBasicFade.h"

namespace hollowmere {

// The dark screen of the night's sleep.
class UISleepFade : public UIBasicFade {};

}  // namespace hollowmere
