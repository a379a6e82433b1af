#pragma once

#include "game/ui/hud/bubbles/UICraftHintWidgetData.h"

namespace hollowmere {

// The craft under way at a station.
class UICraftHintWidget : public MireWidget<UICraftHintWidgetData> {
public:
    void Redraw() override;
    void TestDraw() override;

private:
    REFLECTED(UICraftHintWidget);
};

}  // namespace hollowmere
