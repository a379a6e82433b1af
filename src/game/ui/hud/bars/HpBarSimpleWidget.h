#pragma once

#include "game/ui/hud/bubbles/HpBarWidgetData.h"

namespace hollowmere {

// The plain hit-point bar of a fighter, in its team's colour.
class HpBarSimpleWidget : public MireWidget<HpBarSimpleWidgetData> {
public:
    void Redraw() override;
    void TestDraw() override;

private:
    REFLECTED(HpBarSimpleWidget);
};

}  // namespace hollowmere
