#include "engine/reflect/Reflect.h"
#include "game/ui/hud/Bubble.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/UICinematic.h"
#include "game/ui/hud/UICinematicsSkipWidget.h"
#include "game/ui/hud/UINotificator.h"
#include "game/ui/hud/UINpcWidget.h"
#include "game/ui/hud/UIObjectBubbleManager.h"
#include "game/ui/hud/UIRestingExitWidget.h"
#include "game/ui/hud/UISleepFade.h"
#include "game/ui/hud/WorldZoneWidget.h"

namespace hollowmere {

void WorldZoneWidget::Draw(const Ref<WorldZoneWidgetData>&) { PENDING(); }

REFLECT(Bubble, Behaviour) {}
REFLECT(HUD, MireWidgetBase) {}
REFLECT(UICinematic, Behaviour) {}
REFLECT(UICinematicsSkipWidget, MireWidgetBase) {}
REFLECT(UINpcWidget, MireWidgetBase) {}
REFLECT(UISleepFade, UIBasicFade) {}
REFLECT(WorldZoneWidget, Behaviour) {}

void HUD::SnapTechPointsPanelToCurrentState() { PENDING(); }

void HUD::TestDraw() { PENDING(); }

void UICinematicsSkipWidget::TestDraw() { PENDING(); }

void UINpcWidget::TestDraw() { PENDING(); }

void UIObjectBubbleManager::Clear() { PENDING(); }

REFLECT(UINotificator, Behaviour) {}
REFLECT(UIRestingExitWidgetData, MireWidgetDataBase) {}
REFLECT(UIRestingExitWidget, MireWidgetBase) {}

void UINotificator::HandleInventoryFull() { PENDING(); }

void UISleepFade::FadeIn(Callback<> onComplete, FadeFlag, bool, SleepAnimType, bool) {
    PENDING();
    onComplete();
}

void UISleepFade::FadeOut(Callback<> onComplete, bool) {
    PENDING();
    onComplete();
}

}  // namespace hollowmere
