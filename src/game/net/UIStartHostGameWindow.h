#pragma once

#include "game/ui/framework/windows/MireWindow.h"

namespace hollowmere {

// Starts hosting a networked game on an address and a port.
class UIStartHostGameWindow : public MireWindow<MireWidgetDataBase> {
public:
    void TestDraw() override {}

private:
    REFLECTED(UIStartHostGameWindow);
};

}  // namespace hollowmere
