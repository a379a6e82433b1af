#pragma once

#include "game/ui/hud/bubbles/HpBarWidgetData.h"
#include "game/ui/hud/bubbles/IBubbleDrawable.h"

namespace hollowmere {

class ProgressBarWiget_Simplified;

// The hit points of a world object as a bar of cells: the lost ones green.
class HpBarWidget : public MireWidget<HpBarWidgetData>, public IBubbleLayoutAlwaysActive {
public:
    void Redraw() override;
    void CustomUpdate() override;
    void Hide() override;
    void TestDraw() override {}

private:
    REFLECTED(HpBarWidget);

    Weak<ProgressBarWiget_Simplified> progressBarWidget;
};

}  // namespace hollowmere
