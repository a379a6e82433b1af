#pragma once

#include "game/ui/framework/windows/MireWindow.h"
#include "game/ui/windows/character/UIZombieWorkerWindowData.h"

namespace hollowmere {

// A zombie worker's page: its body, equipment, talents and perks.
class UIZombieWorkerWindow : public MireWindow<UIZombieWorkerWindowData> {
private:
    REFLECTED(UIZombieWorkerWindow);
};

}  // namespace hollowmere
