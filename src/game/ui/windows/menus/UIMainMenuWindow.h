#pragma once

#include "game/ui/framework/windows/MireWindow.h"

namespace hollowmere {

class UIMainMenuWindow : public MireWindow<MireWidgetDataBase> {
public:
    void TestDraw() override;
};

}  // namespace hollowmere
