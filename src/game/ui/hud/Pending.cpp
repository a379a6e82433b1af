#include "engine/reflect/Reflect.h"
#include "game/ui/hud/Bubble.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/SpeechBubblePreset.h"
#include "game/ui/hud/UICinematic.h"
#include "game/ui/hud/UICinematicsSkipWidget.h"
#include "game/ui/hud/UINotificator.h"
#include "game/ui/hud/UINpcWidget.h"
#include "game/ui/hud/UIRestingExitWidget.h"
#include "game/ui/hud/UISpeechBubble.h"
#include "game/ui/hud/UITutorialArrow.h"
#include "game/ui/hud/WorldZoneWidget.h"

namespace hollowmere {

void WorldZoneWidget::Draw(const Ref<WorldZoneWidgetData>&) { PENDING(); }

REFLECT(Bubble, Behaviour) {}
REFLECT(HUD, MireWidgetBase) {}
REFLECT(UICinematic, Behaviour) {}
REFLECT(UICinematicsSkipWidget, MireWidgetBase) {}
REFLECT(UINpcWidget, MireWidgetBase) {}
REFLECT(WorldZoneWidget, Behaviour) {}

void HUD::SnapTechPointsPanelToCurrentState() { PENDING(); }

void HUD::TestDraw() { PENDING(); }

void UICinematicsSkipWidget::TestDraw() { PENDING(); }

void UINpcWidget::TestDraw() { PENDING(); }

REFLECT(UIRestingExitWidgetData, MireWidgetDataBase) {}
REFLECT(UIRestingExitWidget, MireWidgetBase) {}

void HUDData::Construct(const Ref<GameSave>&) { PENDING(); }

void HUD::SetDisableState(HudStateType, bool, const Ref<HUDData>&) { PENDING(); }

void HUD::ReleaseTransientDisableStates() { PENDING(); }

void UICinematic::DisableCinematic(Callback<>, bool) { PENDING(); }

REFLECT(UISpeechBubble, Behaviour) {}

void UISpeechBubble::ForceRemoveAll() { PENDING(); }

REFLECT(UITutorialArrow, Behaviour) {}

void UITutorialArrow::Attach(const Ref<WgoData>&) { PENDING(); }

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
