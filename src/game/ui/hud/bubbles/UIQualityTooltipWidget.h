#pragma once

#include "game/ui/hud/bubbles/ObjectStatusWidgetData.h"

namespace hollowmere {

// An icon with a value over an object: its quality, its fuel, the days left.
class UIQualityTooltipWidget : public MireWidget<UIQualityTooltipWidgetData> {
public:
    void Redraw() override;
    void TestDraw() override;

private:
    REFLECTED(UIQualityTooltipWidget);
};

}  // namespace hollowmere
