#include "engine/reflect/Reflect.h"
#include "game/crafting/CraftComponent.h"
#include "game/fights/agents/HPComponent.h"
#include "game/ui/hud/Bubble.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/SpeechBubblePreset.h"
#include "game/ui/hud/UICinematic.h"
#include "game/ui/hud/UICinematicsSkipWidget.h"
#include "game/ui/hud/UIInteractingItem.h"
#include "game/ui/hud/UIMagnifyingGlassWidget.h"
#include "game/ui/hud/UINotificator.h"
#include "game/ui/hud/UINpcWidget.h"
#include "game/ui/hud/UISpeechBubble.h"
#include "game/ui/hud/UITutorialArrow.h"
#include "game/ui/hud/WorldZoneWidget.h"
#include "game/ui/hud/bars/HpBarSimpleWidget.h"
#include "game/ui/hud/bars/HpBarWidget.h"
#include "game/ui/hud/bubbles/HpBarWidgetData.h"
#include "game/ui/hud/bubbles/ObjectStatusWidgetData.h"
#include "game/ui/hud/bubbles/UICraftHintWidget.h"
#include "game/ui/hud/bubbles/UICraftHintWidgetData.h"
#include "game/ui/hud/bubbles/UIQualityTooltipWidget.h"
#include "game/ui/hud/fights/UIFightWidgets.h"
#include "game/world/data/WgoData.h"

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

REFLECT(SpeechBubblePreset, Object) {
    FIELD(backgroundColor);
    FIELD(textStyle);
    FIELD(highlightedTextColorStyle);
    FIELD(backgroundSprite);
    FIELD(cornerSprite);
    FIELD(centered);
    FIELD(cornerOffset);
    FIELD(spriteOffset);
}

REFLECT(HpBarWidgetData, MireWidgetDataBase) { FIELD(hpComponent); }

REFLECT_ENUM(HpBarSimpleWidgetData::SpriteType);

REFLECT(HpBarSimpleWidgetData, HpBarWidgetData) {
    FIELD(CustomWidth);
    FIELD(CustomHeight);
    FIELD(Sprite);
}

REFLECT(HpWidgetDataCustomParameters, Behaviour) {
    FIELD(hasCustomWidth);
    FIELD(customWidth);
    FIELD(hasCustomHeight);
    FIELD(customHeight);
}

REFLECT(UIConveyorNoPowerIconWidgetData, MireWidgetDataBase) {}

REFLECT(UIZombieNoStorageIconWidgetData, MireWidgetDataBase) {}

REFLECT(UIWorkbenchAdditionWorldIconWidgetData, MireWidgetDataBase) {
    FIELD(IconId);
    FIELD(IsInRange);
    FIELD(ShowBackground);
    FIELD(CrossIconId);
}

REFLECT(UIQualityTooltipWidgetData, MireWidgetDataBase) {
    FIELD(IconName);
    FIELD(wgoData);
    FIELD(ValueText);
    FIELD(HasValueOverride);
}

}  // namespace hollowmere
