/*
 * Registers the money widget and its data for reflection, with the label as the widget's reflected
 * field, and gathers bodies for methods that several tooltip classes declare.
 */
#include "engine/reflect/Reflect.h"
#include "game/ui/tooltips/LinkedEntityWidget.h"
#include "game/ui/tooltips/UIMouseTooltip.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/tooltips/widgets/MoneyWidget.h"
#include "game/ui/tooltips/widgets/UIInfoWidget.h"

namespace hollowmere {

void UIInfoWidget::HideAll() { PENDING(); }

REFLECT(MoneyWidgetData, MireWidgetDataBase) {}
REFLECT(MoneyWidget, MireWidgetBase) { FIELD(moneyLabel); }

void MoneyWidget::Redraw() { PENDING(); }

void MoneyWidget::TestDraw() { PENDING(); }

void UITooltip::ShowPerkWidget(const Ref<PerkWidget>&) { PENDING(); }

}  // namespace hollowmere
