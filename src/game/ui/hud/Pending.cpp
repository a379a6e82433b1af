#include "engine/reflect/Reflect.h"
#include "game/ui/hud/fights/UIFightWidgets.h"

namespace hollowmere {

REFLECT(UIFightingTimelineRendererWidget, MireWidgetBase) {}
REFLECT(UIFightingSquadHudGroupWidget, MireWidgetBase) {}

void UIFightingTimelineRendererWidget::Redraw() { PENDING(); }

void UIFightingTimelineRendererWidget::TestDraw() { PENDING(); }

void UIFightingSquadHudGroupWidget::Redraw() { PENDING(); }

void UIFightingSquadHudGroupWidget::TestDraw() { PENDING(); }

}  // namespace hollowmere
