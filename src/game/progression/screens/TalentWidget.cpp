/*
 * Draws a talent's badge from its id and a number, with a background and text style looked up by
 * that id, and can switch gamepad navigation for the items below it.
 */
#include "game/progression/screens/TalentWidget.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/UIExtensions.h"

namespace hollowmere {

REFLECT(TalentWidgetData, MireWidgetDataBase) {}

REFLECT(TalentWidgetViewData) {
    FIELD(backSprite);
    FIELD(textStyle);
    FIELD(talentId);
}

REFLECT(TalentWidget, MireWidgetBase) {
    FIELD(backgroundImage);
    FIELD(iconLabel);
    FIELD(valueLabel);
    FIELD(viewDataList);
}

void TalentWidgetData::Construct(std::string talentId, int masteryValue) {
    TalentId = std::move(talentId);
    MasteryValue = masteryValue;
}

void TalentWidget::Redraw() {
    MireWidget::Redraw();
    if (iconLabel) iconLabel->SetText(UIExtensions::FontIcon(data->TalentId));
    const int viewIndex =
        viewDataList.FindIndex([this](const TalentWidgetViewData& entry) { return entry.talentId == data->TalentId; });
    // An id without an entry leaves background and text style as they were; the icon and the
    // number are still updated. The pointer holds because the list does not change during the
    // redraw.
    const TalentWidgetViewData* view = viewIndex >= 0 ? &viewDataList[viewIndex] : nullptr;
    if (view && backgroundImage) {
        backgroundImage->SetSprite(view->backSprite);
        // Sized after the sprite is set, since the size is taken from it.
        backgroundImage->SetNativeSize();
    }
    if (!valueLabel) return;
    if (view && view->textStyle) view->textStyle->ApplyStyle(valueLabel);
    valueLabel->SetText(Format("{0}", data->MasteryValue));
}

void TalentWidget::DisableGamepadNavigation() { SetGamepadNavigationActive(false); }

void TalentWidget::EnableGamepadNavigation() { SetGamepadNavigationActive(true); }

void TalentWidget::SetGamepadNavigationActive(bool active) {
    // Inactive children are included, so items hidden at the moment have the right setting when
    // they appear.
    for (const Ref<GamepadNavigationItem>& item : GetComponentsInChildren<GamepadNavigationItem>(Inactive::Include)) {
        item->SetActive(active);
    }
}

}  // namespace hollowmere
