#pragma once

#include "game/ui/framework/windows/MireWidget.h"

namespace hollowmere {

class HUDData : public MireWidgetDataBase {};

class HUD : public MireWidget<HUDData> {
public:
    void SnapTechPointsPanelToCurrentState();
    void TestDraw() override;
};

}  // namespace hollowmere
