#pragma once

#include "game/ui/framework/windows/MireWindow.h"

namespace hollowmere {

// Joins a networked game at a host's address and port.
class UIConnectToHostGameWindow : public MireWindow<MireWidgetDataBase> {
public:
    void TestDraw() override {}

private:
    REFLECTED(UIConnectToHostGameWindow);
};

}  // namespace hollowmere
