#pragma once

#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/hud/SleepAnimType.h"

namespace hollowmere {

// The dark screen of the night's sleep.
class UISleepFade : public UIBasicFade {
public:
    void FadeIn(Callback<> onComplete, FadeFlag fadeFlag, bool blockInterceptions, SleepAnimType sleepAnimType,
                bool instant = false);
    void FadeOut(Callback<> onComplete, bool instant = false);
};

}  // namespace hollowmere
