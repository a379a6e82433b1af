/*
 * Registers UIFightingTimelineRendererWidget with the reflection system as a MireWidgetBase, with
 * no fields listed.
 */
#include "engine/reflect/Reflect.h"
#include "game/ui/hud/fights/UIFightWidgets.h"

namespace hollowmere {

REFLECT(UIFightingTimelineRendererWidget, MireWidgetBase) {}

void UIFightingTimelineRendererWidget::Redraw() { PENDING(); }

void UIFightingTimelineRendererWidget::TestDraw() { PENDING(); }

}  // namespace hollowmere
