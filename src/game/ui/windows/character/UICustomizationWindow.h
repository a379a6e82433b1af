#pragma once

#include "game/ui/framework/windows/MireWindow.h"
#include "game/ui/windows/character/UICustomizationWindowData.h"

namespace hollowmere {

class PlayerCustomizationData;

// Where the player changes the look of the character; applying raises the event with the new look.
class UICustomizationWindow : public MireWindow<UICustomizationWindowData> {
public:
    Event<Ref<PlayerCustomizationData>> OnCustomizationApplied;

private:
    REFLECTED(UICustomizationWindow);
};

}  // namespace hollowmere
