/*
 * Passes a record's hit points to a bar of cells on redraw and update, and hides that bar together
 * with the widget.
 */
#include "game/ui/hud/bars/HpBarWidget.h"

#include "engine/reflect/Reflect.h"
#include "game/fights/agents/HPComponent.h"
#include "game/ui/tooltips/ProgressBarWiget_Simplified.h"

namespace hollowmere {

REFLECT(HpBarWidget, MireWidgetBase) { FIELD(progressBarWidget); }

void HpBarWidget::Redraw() { CustomUpdate(); }

// The cell bar ignores an application that changes nothing.
void HpBarWidget::CustomUpdate() {
    if (!data || !data->hpComponent || !progressBarWidget) return;
    const int maxHp = data->hpComponent->MaxHpValue();
    // The second number is the points lost: with 7 of 10 left, 10 and 3 are passed.
    progressBarWidget->Apply(maxHp, maxHp - data->hpComponent->Hp(), 0, nullptr);
}

void HpBarWidget::Hide() {
    MireWidget::Hide();
    if (progressBarWidget) progressBarWidget->Hide();
}

}  // namespace hollowmere
