#include "engine/reflect/Reflect.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/windows/character/CharInspirationPageWidget.h"
#include "game/ui/windows/character/CharacterWindow.h"
#include "game/ui/windows/character/MapPageWidget.h"
#include "game/ui/windows/character/TechTreePageWidget.h"
#include "game/ui/windows/character/UICustomizationWindow.h"
#include "game/ui/windows/character/UIMapWindow.h"
#include "game/ui/windows/character/UITechTreeElementWindow.h"
#include "game/ui/windows/character/UIZombieWorkerWindow.h"

namespace hollowmere {

REFLECT(UIMapWindow, MireWindowBase) {}
REFLECT(UICustomizationWindow, MireWindowBase) {}
REFLECT(UIZombieWorkerWindow, MireWindowBase) {}

void UIZombieWorkerWindowData::FillCommon() { PENDING(); }

// The tech page, its popup and the perk lists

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
