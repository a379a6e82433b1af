#include "engine/reflect/Reflect.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/windows/character/CharInspirationPageWidget.h"
#include "game/ui/windows/character/CharacterWindow.h"
#include "game/ui/windows/character/MapPageWidget.h"
#include "game/ui/windows/character/PerkWidget.h"
#include "game/ui/windows/character/PerksWidget.h"
#include "game/ui/windows/character/TechTreePageWidget.h"
#include "game/ui/windows/character/UICustomizationWindow.h"
#include "game/ui/windows/character/UIMapWindow.h"
#include "game/ui/windows/character/UITechTreeElementWindow.h"

namespace hollowmere {

REFLECT(UIMapWindow, MireWindowBase) {}
REFLECT(UICustomizationWindow, MireWindowBase) {}

// The tech page, its popup and the perk lists

REFLECT(PerkWidgetData, MireWidgetDataBase) {}
REFLECT(PerkWidget, MireWidgetBase) {}
REFLECT(PerkWidgetFull, PerkWidget) {}
REFLECT(PerksWidgetData, MireWidgetDataBase) {}
REFLECT(PerksWidgetSeparator, Behaviour) {}
REFLECT(PerksWidget, MireWidgetBase) {}

void PerkWidgetData::Construct(Ref<PerkData>, bool, Action, Action, Action) { PENDING(); }
void PerkWidget::Redraw() { PENDING(); }
void PerkWidget::TestDraw() { PENDING(); }
void PerkWidget::OnPress() { PENDING(); }
void PerkWidget::OnOver() { PENDING(); }
void PerkWidget::OnOut() { PENDING(); }
void PerkWidget::ClearCallbacks() { PENDING(); }
void PerkWidget::OnCreate() { PENDING(); }
void PerkWidget::OnDisable() { PENDING(); }
void PerkWidgetFull::Redraw() { PENDING(); }

void PerksWidgetData::Construct() { PENDING(); }
void PerksWidgetData::Construct(const Ref<GameSave>&, List<PerkType>) { PENDING(); }
bool PerksWidgetData::IsDrawn(const Ref<PerkData>&) const {
    PENDING();
    return false;
}
void PerksWidgetData::AddPerkData(Ref<PerkData>) { PENDING(); }
void PerksWidgetData::RemovePerkData(Ref<PerkData>) { PENDING(); }
void PerksWidgetData::UpdatePerkData(const List<Ref<PerkData>>&) { PENDING(); }
void PerksWidget::SetData(Ref<PerksWidgetData> record) {
    PENDING();
    MireWidget::SetData(record);
}
void PerksWidget::Redraw() { PENDING(); }
void PerksWidget::Hide() {
    PENDING();
    MireWidget::Hide();
}
void PerksWidget::TestDraw() { PENDING(); }
void PerksWidget::DisableGamepadNavigation() { PENDING(); }
void PerksWidget::EnableGamepadNavigation() { PENDING(); }

// The inspirations page and the map page

REFLECT(CharInspirationPageWidget, MireWidgetBase) {}
REFLECT(MapPageWidget, MireWidgetBase) {}

void CharInspirationPageWidget::Redraw() { PENDING(); }
void CharInspirationPageWidget::TestDraw() { PENDING(); }
bool CharInspirationPageWidget::OnPressedPrevTechTab(const Ref<GamepadNavigationController>&) {
    PENDING();
    return false;
}
bool CharInspirationPageWidget::OnPressedNextTechTab(const Ref<GamepadNavigationController>&) {
    PENDING();
    return false;
}
Ref<InspirationWidget> CharInspirationPageWidget::FindDisplayedInspiration(const std::string&) const {
    PENDING();
    return {};
}
void CharInspirationPageWidget::CompleteFlyingExpAnimationImmediately() { PENDING(); }
void CharInspirationPageWidget::UpdateGamepadDependentStuff() { PENDING(); }
void MapPageWidget::Redraw() { PENDING(); }
void MapPageWidget::TestDraw() { PENDING(); }
void MapPageWidget::UpdateGamepadDependentStuff() { PENDING(); }

}  // namespace hollowmere
