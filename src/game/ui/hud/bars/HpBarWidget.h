#pragma once

#include "game/ui/hud/bubbles/HpBarWidgetData.h"

namespace hollowmere {

// The hit points of a world object as a bar of cells.
class HpBarWidget : public MireWidget<HpBarWidgetData> {
public:
    void Redraw() override;
    void TestDraw() override;

private:
    REFLECTED(HpBarWidget);
};

}  // namespace hollowmere
