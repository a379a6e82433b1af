#include "engine/reflect/Reflect.h"
#include "game/ui/hud/fights/UIFightWidgets.h"

namespace hollowmere {

REFLECT(UIFightingTimelineRendererWidget, MireWidgetBase) {}
REFLECT(UIFightingSquadHudGroupWidget, MireWidgetBase) {}
REFLECT(UIFightingControlsWidget, MireWidgetBase) {}

void UIFightingTimelineRendererWidget::Redraw() { PENDING(); }

void UIFightingTimelineRendererWidget::TestDraw() { PENDING(); }

void UIFightingSquadHudGroupWidget::Redraw() { PENDING(); }

void UIFightingSquadHudGroupWidget::TestDraw() { PENDING(); }

void UIFightingControlsWidget::Redraw() { PENDING(); }

void UIFightingControlsWidget::CustomUpdate() { PENDING(); }

void UIFightingControlsWidget::DrawGamepadTips(bool) { PENDING(); }

void UIFightingControlsWidget::TestDraw() { PENDING(); }

}  // namespace hollowmere
