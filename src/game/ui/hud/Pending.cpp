#include "engine/reflect/Reflect.h"
#include "game/ui/hud/Bubble.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/SpeechBubblePreset.h"
#include "game/ui/hud/UICinematic.h"
#include "game/ui/hud/UICinematicsSkipWidget.h"
#include "game/ui/hud/UIMagnifyingGlassWidget.h"
#include "game/ui/hud/UINotificator.h"
#include "game/ui/hud/UINpcWidget.h"
#include "game/ui/hud/UISpeechBubble.h"
#include "game/ui/hud/UITutorialArrow.h"
#include "game/ui/hud/WorldZoneWidget.h"
#include "game/ui/hud/fights/UIFightWidgets.h"

namespace hollowmere {

void WorldZoneWidget::Draw(const Ref<WorldZoneWidgetData>&) { PENDING(); }

void WorldZoneWidgetData::Construct(const Ref<PlayerData>&) { PENDING(); }

void WorldZoneWidgetData::Construct(const Ref<WorldZoneData>&) { PENDING(); }

void HUD::SubscribeMagnifyingGlassTracking() { PENDING(); }

void HUD::UnsubscribeMagnifyingGlassTracking() { PENDING(); }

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
REFLECT(UINpcWidget, MireWidgetBase) {}
REFLECT(WorldZoneWidget, Behaviour) {}

void UINpcWidget::TestDraw() { PENDING(); }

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

}  // namespace hollowmere
