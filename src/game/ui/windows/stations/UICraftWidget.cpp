/*
 * Draws one recipe entry on top of the base widget: its description, its queue button and, for an
 * alchemy mix with a boost, a cell for that boost. Init and DeInit must be paired, because the
 * button's handler is added in one and cleared in the other.
 */
#include "game/ui/windows/stations/UICraftWidget.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/AlchemyMixDef.h"
#include "game/definitions/CraftDef.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/stations/UIMixItemCell.h"

namespace hollowmere {

REFLECT(UICraftWidgetData, UIBaseCraftWidgetData) {}

REFLECT(UICraftWidget, UIBaseCraftWidgetBase) {
    FIELD(description);
    FIELD(boostItemCell);
}

void UICraftWidget::Init() {
    UIBaseCraftWidget::Init();
    if (addToQueueButton) addToQueueButton->onClick.Add(this, &UICraftWidget::OnPress);
}

void UICraftWidget::DeInit() {
    UIBaseCraftWidget::DeInit();
    if (addToQueueButton) addToQueueButton->onClick.Clear();
}

void UICraftWidget::Redraw() {
    UIBaseCraftWidget::Redraw();
    const Ref<CraftDef> craft = GetCraftDef();
    if (!craft) return;
    // Hidden on each redraw because DrawBoostItemCell only ever shows it; otherwise a mix's boost
    // would linger when the widget is redrawn for a craft without one.
    if (boostItemCell) boostItemCell->GetSceneObject()->SetActive(false);
    if (description) description->SetText(craft->Description());
    if (addToQueueButton) {
        addToQueueButton->GetSceneObject()->SetActive(!craft->isAuto && !craft->isMulticraftDisabled);
    }
    DrawBoostItemCell();
}

void UICraftWidget::DrawBoostItemCell() {
    const Ref<AlchemyMixDef> mix = As<AlchemyMixDef>(GetCraftDef());
    const Ref<CraftDef> boost = mix ? mix->BoostCraft() : nullptr;
    if (!boost || !boostItemCell) return;
    boostItemCell->GetSceneObject()->SetActive(true);
    if (const Ref<TextLabel> runes = boostItemCell->RunesLabel()) runes->SetText(boost->GetBoostRunesAsString());
    const Ref<UIItemCell> cell = boostItemCell->ItemCell();
    if (!cell) return;
    cell->DrawCustom(boost->GetCraftResultIcon(data->WgoData), 1);
    // The callback holds its own reference to the boost, so the tooltip matches the icon drawn
    // here until the next draw replaces both.
    cell->CustomTooltipShowAction = {
        this, [boost](Ref<UIItemCell> target) { UITooltip::ShowAlchemyBoostInfo(target->GetRectTransform(), boost); }};
}

}  // namespace hollowmere
