#include "game/ui/hud/WorldZoneWidget.h"

namespace hollowmere {

void WorldZoneWidget::Draw(const Ref<WorldZoneWidgetData>&) { PENDING(); }

}  // namespace hollowmere
