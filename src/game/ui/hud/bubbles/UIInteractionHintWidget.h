#pragma once

#include "game/ui/hud/bubbles/UIInteractionHintWidgetData.h"

namespace hollowmere {

// The hints of the object that the player stands at, one row each.
class UIInteractionHintWidget : public MireWidget<UIInteractionHintWidgetData> {
public:
    void Redraw() override;
    void TestDraw() override;

private:
    REFLECTED(UIInteractionHintWidget);
};

}  // namespace hollowmere
