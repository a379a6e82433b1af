#include "engine/reflect/Reflect.h"
#include "game/ui/hud/Bubble.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/SpeechBubblePreset.h"
#include "game/ui/hud/UICinematic.h"
#include "game/ui/hud/UICinematicsSkipWidget.h"
#include "game/ui/hud/UINotificator.h"
#include "game/ui/hud/UINpcWidget.h"
#include "game/ui/hud/UIObjectBubbleManager.h"
#include "game/ui/hud/UIRestingExitWidget.h"
#include "game/ui/hud/UISpeechBubble.h"
#include "game/ui/hud/UITutorialArrow.h"
#include "game/ui/hud/WorldZoneWidget.h"
#include "game/ui/hud/bubbles/IBubbleDrawable.h"
#include "game/ui/hud/bubbles/UIObjectBubble.h"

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

REFLECT(UIObjectBubbleManager, Behaviour, IMireGUIElement) {}
REFLECT(UIObjectBubble, UIWidgetContainer) {}

void UIObjectBubble::TryCompareDataAndRedrawExistingOrDisplay(const Ref<IBubbleDrawable>&, Records) { PENDING(); }

void UIObjectBubble::RedrawExistingWidgetsOnly(Records) { PENDING(); }

void UIObjectBubble::Display(const Ref<IBubbleDrawable>&, Records) { PENDING(); }

void UIObjectBubble::Hide() { PENDING(); }

void UIObjectBubble::HideParticularWidget(const Ref<MireWidgetDataBase>&) { PENDING(); }

void UIObjectBubble::HideParticularWidget(const TypeInfo&) { PENDING(); }

bool UIObjectBubble::TryDelayHide(Callback<>) {
    PENDING();
    return false;
}

bool UIObjectBubble::TryDelayHideWidget(const TypeInfo&, Callback<>) {
    PENDING();
    return false;
}

bool UIObjectBubble::HasDelayedHide() const {
    PENDING();
    return false;
}

void UIObjectBubble::ForceCancelDelayedHides() { PENDING(); }

void UIObjectBubble::UpdatePos() { PENDING(); }

void UIObjectBubble::CustomUpdate() { PENDING(); }

void UIObjectBubbleManager::Init() { PENDING(); }

void UIObjectBubbleManager::OnDestroy() { PENDING(); }

void UIObjectBubbleManager::OnFrame() { PENDING(); }

void UIObjectBubbleManager::OnAfterFrame() { PENDING(); }

void UIObjectBubbleManager::RequestDisplay(const Ref<IBubbleDrawable>&) { PENDING(); }

void UIObjectBubbleManager::Display(const Ref<IBubbleDrawable>&) { PENDING(); }

void UIObjectBubbleManager::Hide(const Ref<IBubbleDrawable>&) { PENDING(); }

void UIObjectBubbleManager::HideWidget(const Ref<IBubbleDrawable>&, const Ref<MireWidgetDataBase>&) { PENDING(); }

void UIObjectBubbleManager::HideWidget(const Ref<IBubbleDrawable>&, const TypeInfo&) { PENDING(); }

bool UIObjectBubbleManager::TryGetDisplayedBubble(const SGuid&, Ref<UIObjectBubble>&) const {
    PENDING();
    return false;
}

void UIObjectBubbleManager::Clear() { PENDING(); }

int64_t UIObjectBubbleManager::GetDepthKey(float) {
    PENDING();
    return 0;
}

int64_t UIObjectBubbleManager::GetDepthKeyFromTarget(const Ref<IBubbleDrawable>&) {
    PENDING();
    return 0;
}

int UIObjectBubbleManager::CompareBubblesByTargetId(const Ref<UIObjectBubble>&, const Ref<UIObjectBubble>&) {
    PENDING();
    return 0;
}

bool UIObjectBubbleManager::IsTargetDestroyed(const Ref<IBubbleDrawable>&) {
    PENDING();
    return false;
}

REFLECT(UINotificator, Behaviour) {}
REFLECT(UIRestingExitWidgetData, MireWidgetDataBase) {}
REFLECT(UIRestingExitWidget, MireWidgetBase) {}

void UINotificator::HandleInventoryFull() { PENDING(); }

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
